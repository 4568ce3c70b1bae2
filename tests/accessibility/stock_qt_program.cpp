// Stock Qt widgets with none of the program's mends, for the gaps that show
// only on the accessibility bus (stock_qt_gaps.py): a button that takes a
// new accessible name when pressed, and a drop-down list.

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Stock Qt"));
    auto* layout = new QVBoxLayout(&window);
    auto* button = new QPushButton(QStringLiteral("Rename me"));
    layout->addWidget(button);
    QObject::connect(button, &QPushButton::clicked, button,
                     [button] { button->setAccessibleName(QStringLiteral("Renamed")); });
    auto* list = new QComboBox;
    list->addItems({QStringLiteral("#.#"), QStringLiteral("#.##")});
    layout->addWidget(list);
    window.show();
    return QApplication::exec();
}
