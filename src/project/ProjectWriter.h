#pragma once

#include <QByteArray>
#include <QString>

class ScreenModel;

// Escapes a text field so that it holds no TAB, CR or LF: "%" becomes "%25",
// TAB "%09", CR "%0D" and LF "%0A".
QString EncodeProjectField(const QString &text);

// The whole project file of the screen: the magic line, the four header records
// and one ELEMENT record per element, UTF-8 without a byte-order mark, every
// line ended by CR LF. Limits no value.
QByteArray WriteProjectText(const ScreenModel &model);
