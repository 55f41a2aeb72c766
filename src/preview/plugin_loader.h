#pragma once
// The heavy runtime parts (the embedded web view, the media player) live in
// modules loaded on first use, so starting the program maps none of them.

#include <QString>

namespace vt {

// The address of an exported function of a module ("vt_quickview" ...), loading
// it on first use; null (with *error) when the module or the symbol is missing.
void* pluginSymbol(const QString& module, const char* symbol, QString* error = nullptr);

// Prepares the process for the embedded web view: call before QApplication is
// created. Shares OpenGL contexts, and running as root turns off the web
// engine's sandbox (it refuses to start otherwise and takes the program with it).
void prepareEmbeddedBrowserStart();
// The part of the above that may run later (before the first web view).
void prepareEmbeddedBrowserEnvironment();

// The media backend when the user set none (the default one crashes here when
// given a source).
void prepareMediaEnvironment();

}  // namespace vt
