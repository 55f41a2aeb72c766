#pragma once

class QWidget;

namespace vt {

class Program;

// The About box: the product logo, name and version, and "&Continue".
void showAboutBox(Program& program, QWidget* parent);

}  // namespace vt
