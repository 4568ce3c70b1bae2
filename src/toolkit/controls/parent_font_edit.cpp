#include "toolkit/controls/parent_font_edit.h"

#include <QGuiApplication>

namespace tavrelo {

namespace {

// QGuiApplication's setter, unlike QApplication's, leaves the controls alone.
class ApplicationFontLoan {
public:
    explicit ApplicationFontLoan(QWidget* parent) : parent_(parent), desktops_(QGuiApplication::font()) {
        if (parent_)
            QGuiApplication::setFont(parent_->font());
    }
    ~ApplicationFontLoan() {
        if (parent_)
            QGuiApplication::setFont(desktops_);
    }
    ApplicationFontLoan(const ApplicationFontLoan&) = delete;
    ApplicationFontLoan& operator=(const ApplicationFontLoan&) = delete;

    QWidget* parent() const { return parent_; }

private:
    QWidget* const parent_;
    const QFont desktops_;
};

}  // namespace

// The loan, a temporary, ends with the initialiser: once QLineEdit is built.
ParentFontEdit::ParentFontEdit(QWidget* parent) : QLineEdit(ApplicationFontLoan(parent).parent()) {}

}  // namespace tavrelo
