// A dialog that says something over a row of buttons: the caption, Gap pixels, then the
// buttons. The "OK" message and the yes-or-no question are both kinds of it.
#pragma once
#include "ui/Dialog.h"

class TMessageDialog : public TDialog {
 public:
  int Gap = 50;  // between the caption and the buttons

 protected:
  int ContentHeight() override { return TDialog::ContentHeight() + Gap; }
};
