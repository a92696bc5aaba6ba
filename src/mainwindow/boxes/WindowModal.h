#pragma once

#include <functional>

class QDialog;

// Opens the dialog modal to its parent's window with open(), and returns at once: a dialog's own
// loop would stop whatever opened it, the refresh tick among them. Once it is closed, finished
// gets its result and the dialog is deleted.
void openWindowModal(QDialog* dialog, const std::function<void(int result)>& finished);
