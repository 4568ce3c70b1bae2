#include "toolkit/platform/message_box_reporter.h"

#include "toolkit/platform/application_title.h"
#include "toolkit/platform/own_frame.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

namespace tavrelo {

namespace {

// The box as the content of a modal host dialog in the program's own frame.
// Whatever ends the box (its button, Enter, Esc) ends the host, and closing
// the host (its close button) rejects it like Esc.
void execInOwnFrame(QMessageBox& box) {
    QDialog host(box.parentWidget());
    host.setWindowModality(Qt::ApplicationModal);
    frameFixedContent(host, box, TitleBar::Buttons::Close);
    // A dialog shown inside another would otherwise place itself on screen
    // as a window does; the host's layout places it.
    box.setAttribute(Qt::WA_Moved);
    box.show();
    QObject::connect(&box, &QDialog::finished, &host, &QDialog::done);
    host.exec();
    // The box lives on the caller's stack: it leaves the host before the host goes.
    box.setParent(nullptr);
}

void showModal(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, applicationTitle(QCoreApplication::applicationFilePath()), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // Plain text has no link to follow. A label that can take the focus (as
    // the style's links by mouse make it) is one that Orca 51 passes over
    // when it reads an alert.
    box.setTextInteractionFlags(Qt::NoTextInteraction);
    box.setWindowModality(Qt::ApplicationModal);
    if (windowsDrawTheirOwnFrame())
        execInOwnFrame(box);
    else
        box.exec();
}

}  // namespace

void MessageBoxReporter::showMessage(const QString& text) {
    showModal(QMessageBox::NoIcon, text);
}

void MessageBoxReporter::showError(const QString& text) {
    showModal(QMessageBox::Critical, text);
}

}  // namespace tavrelo
