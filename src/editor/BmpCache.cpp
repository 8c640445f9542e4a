/*
 * Caches BMP load results, failures included, first by the path as given and then by the opened
 * file's identity. A new spelling of a path to a file already read reuses that file's result
 * without reading it again.
 */
#include "editor/BmpCache.h"

#include "project/RegularFile.h"

BmpLoadResult BmpCache::Load(const QString &path)
{
    if (const auto known = m_byPath.constFind(path); known != m_byPath.cend())
        return *known;
    BmpLoadResult result;
    RegularFile file(path);
    if (!file.IsOpen()) {
        result.error = file.ErrorString();
    } else if (const auto same = m_byFile.constFind(file.Identity()); same != m_byFile.cend()) {
        result = *same;
    } else {
        const std::optional<QByteArray> bytes = file.ReadAll(MaxBmpFileBytes);
        result = bytes ? DecodeBmp(*bytes) : BmpLoadResult{nullptr, file.ErrorString()};
        // Both maps keep the result, so later lookups by path or by identity skip the read.
        m_byFile.insert(file.Identity(), result);
    }
    m_byPath.insert(path, result);
    return result;
}
