#pragma once
// A one-line edit built in its parent's font from the first. QLineEdit lays
// out its empty text in the application's font while it is built, before it
// takes its parent's: the desktop's font, which this window never shows.
// Loading it cost a twentieth of start-up where the desktop's face is missing
// and fontconfig searched every font for a stand-in, and where the face is
// there it still adds 9 % to the instructions to the window on Qt 6.4 and 7 %
// on 6.8 (offscreen). So the application lends it the parent's font meanwhile.

#include <QLineEdit>

namespace tavrelo {

class ParentFontEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit ParentFontEdit(QWidget* parent);
};

}  // namespace tavrelo
