#include "codegen/ScriptNames.h"

#include "model/DesignElement.h"
#include "model/SharedRules.h"

namespace {

// A statement of the device script is one line, so line breaks in a name
// become "_" like blanks do.
QString BlanksToUnderscores(QString text)
{
    for (QChar &c : text) {
        if (c == u' ' || c == u'\r' || c == u'\n')
            c = u'_';
    }
    return text;
}

} // namespace

QString GeneratedName(const DesignElement &e)
{
    if (IsKind(e, "ToggleSwitch"))
        return QStringLiteral("FLIPSWITCH") + DecimalText(e.Number);
    QString name = UpperText(TrimText(e.Name));
    if (name.isEmpty())
        name = UpperText(e.Kind) + DecimalText(e.Number);
    return BlanksToUnderscores(name);
}

QString ScreenFunctionName(const QString &screenName)
{
    const QString name = BlanksToUnderscores(TrimText(screenName));
    return name.isEmpty() ? QStringLiteral("createScreen") : name;
}

QString EscapeBasic(QString text)
{
    for (QChar &c : text) {
        if (c == u'"')
            c = u'\'';
        else if (c == u'\r' || c == u'\n')
            c = u' ';
    }
    return text;
}
