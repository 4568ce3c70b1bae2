#include "toolkit/message_box_reporter.h"

#include "toolkit/application_title.h"

#include <QApplication>
#include <QMessageBox>

namespace tavrelo {

namespace {

void showModal(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, applicationTitle(QCoreApplication::applicationFilePath()), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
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
