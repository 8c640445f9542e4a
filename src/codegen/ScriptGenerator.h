#pragma once

#include <QString>

class ScreenModel;

// The device script function that rebuilds the designed screen through
// z4r_display calls. Every line ends with CR LF, the last one included.
// Only EnsureModel touches the model.
QString GenerateBasic(ScreenModel &model);
