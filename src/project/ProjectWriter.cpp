/*
 * Builds the whole text of a project file: the magic line, then SCREEN, STARTNUM, ORIENTATION and
 * BACKGROUNDBMP, then one ELEMENT line for each element in index order. Each field follows a tab
 * and each line ends in CR LF. Free text goes through EncodeProjectField, so it never holds a tab
 * or a line break that would split a record, and the reader's DecodeProjectField gives it back.
 * The result is UTF-8 without a byte-order mark.
 */
#include "project/ProjectWriter.h"

#include "model/ScreenModel.h"
#include "model/SharedRules.h"

namespace {

const QLatin1Char kTab('\t');
const QLatin1String kLineEnd("\r\n");

// Adds the field without escaping, so it is used only for values the code makes itself: colours,
// the orientation word and BasicBool's text.
void AppendField(QString &line, const QString &field)
{
    line += kTab;
    line += field;
}

void AppendEncoded(QString &line, const QString &text)
{
    line += kTab;
    line += EncodeProjectField(text);
}

void AppendInteger(QString &line, qint64 value)
{
    line += kTab;
    line += DecimalText(value);
}

} // namespace

// For example "50%<TAB>x" becomes "50%25%09x", and decoding gives back "50%<TAB>x".
QString EncodeProjectField(const QString &text)
{
    // One pass gives the same as replacing "%" first and then TAB, CR and LF:
    // none of the replacements brings back a character that a later one changes.
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'%':
            out += QLatin1String("%25");
            break;
        case u'\t':
            out += QLatin1String("%09");
            break;
        case u'\r':
            out += QLatin1String("%0D");
            break;
        case u'\n':
            out += QLatin1String("%0A");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QByteArray WriteProjectText(const ScreenModel &model)
{
    // A blank name is saved as the name the script would use for it.
    const QString screenName =
        TrimText(model.ScreenName).isEmpty() ? QStringLiteral("createScreen") : model.ScreenName;

    QString text;
    // Only a guess at the size, to save regrowing; the text may end up longer.
    text.reserve(256 + 200 * static_cast<qsizetype>(model.Elements.size()));

    text += QLatin1String("Z4RSCREEN1");
    text += kLineEnd;

    text += QLatin1String("SCREEN");
    AppendField(text, model.ScreenColor);
    AppendEncoded(text, screenName);
    text += kLineEnd;

    text += QLatin1String("STARTNUM");
    AppendInteger(text, model.StartNumber);
    text += kLineEnd;

    text += QLatin1String("ORIENTATION");
    AppendField(text, model.LandscapeMode ? QStringLiteral("LANDSCAPE") : QStringLiteral("PORTRAIT"));
    text += kLineEnd;

    text += QLatin1String("BACKGROUNDBMP");
    AppendEncoded(text, model.ScreenBmpName);
    AppendEncoded(text, model.ScreenBmpLocalPath);
    AppendEncoded(text, model.ScreenBmpRuntimePath);
    text += kLineEnd;

    for (qint64 i = 0; i < model.Count(); ++i) {
        const DesignElement &e = *model.ElementByIndex(i);
        // 22 fields: the key and 21 values, at the indices ReadElement reads (kind at 1, the name
        // at 18, the runtime path at 21).
        text += QLatin1String("ELEMENT");
        AppendEncoded(text, e.Kind);
        AppendInteger(text, e.Number);
        AppendInteger(text, e.X);
        AppendInteger(text, e.Y);
        AppendInteger(text, e.W);
        AppendInteger(text, e.H);
        AppendEncoded(text, e.Caption);
        AppendInteger(text, e.Font);
        AppendField(text, e.TextColor);
        AppendField(text, e.BackgroundColor);
        AppendInteger(text, e.Minimum);
        AppendInteger(text, e.Maximum);
        AppendInteger(text, e.Value);
        AppendInteger(text, e.MaximumLength);
        AppendField(text, BasicBool(e.Checked));
        AppendInteger(text, e.IconNumber);
        AppendInteger(text, e.KeyboardTarget);
        AppendEncoded(text, UpperText(e.Name));
        AppendEncoded(text, e.BmpLocalPath);
        AppendInteger(text, e.CornerRadius);
        AppendEncoded(text, e.BmpRuntimePath);
        text += kLineEnd;
    }
    // No byte-order mark is written; the reader accepts files with or without one.
    return text.toUtf8();
}
