// The floor for the start-up benchmark: the fewest steps Qt Widgets needs to
// show a window with the same kinds and number of controls as the calculator,
// at the same places and in the same fonts, built in plain code with no .ui,
// no resources and no logic. Whatever the calculator takes beyond this is its own.
// Like the calculator it is centred on the screen, so that both start under
// the pointer of a fresh X server and both take the pointer's shape.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QTabWidget>
#include <QWidget>

namespace {

QFont tahoma(int pixelSize, bool bold = false, bool underline = false) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

// White fill with a black one-pixel outline behind the header labels.
class Band : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

QLabel* label(QWidget* parent, const QString& text, const QRect& geometry, const QFont& font) {
    auto* result = new QLabel(text, parent);
    result->setGeometry(geometry);
    result->setFont(font);
    return result;
}

QLabel* linkLabel(QWidget* parent, const QString& text, const QRect& geometry, const QFont& font) {
    QLabel* result = label(parent, text, geometry, font);
    QPalette palette = result->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    result->setPalette(palette);
    result->setCursor(Qt::PointingHandCursor);
    return result;
}

QGroupBox* groupBox(QWidget* parent, const QString& title, const QRect& geometry) {
    auto* result = new QGroupBox(title, parent);
    result->setGeometry(geometry);
    return result;
}

void addResultLabel(QGroupBox* box) {
    QLabel* result = label(box, QStringLiteral("..."), QRect(2, 15, 511, 41), tahoma(27));
    result->setAlignment(Qt::AlignCenter);
    result->setCursor(Qt::PointingHandCursor);
}

void addEdit(QGroupBox* box, const QString& caption, int left, int captionWidth) {
    label(box, caption, QRect(left, 48 - 3 - 19, captionWidth, 19), tahoma(16));
    auto* edit = new QLineEdit(box);
    edit->setGeometry(left, 48, 220, 27);
}

void buildHeader(QWidget& window) {
    auto* band = new Band(&window);
    band->setGeometry(0, 0, 549, 65);
    label(&window, QStringLiteral("Floor"), QRect(24, 35, 219, 19), tahoma(16));
    linkLabel(&window, QStringLiteral("About"), QRect(504, 21, 34, 13), tahoma(11, true))
        ->setAlignment(Qt::AlignRight);
    linkLabel(&window, QStringLiteral("example.org"), QRect(451, 40, 87, 13), tahoma(11, false, true))
        ->setAlignment(Qt::AlignRight);
    label(&window, QStringLiteral("Floor Calculator"), QRect(24, 10, 170, 25), tahoma(21));
}

QWidget* buildCalculatorPage() {
    auto* page = new QWidget;
    QGroupBox* source = groupBox(page, QStringLiteral("Source values"), QRect(3, 3, 530, 90));
    source->setFont(tahoma(16));
    addEdit(source, QStringLiteral("Number"), 16, 57);
    addEdit(source, QStringLiteral("Percent %"), 287, 73);

    addResultLabel(groupBox(page, QStringLiteral("Result"), QRect(3, 99, 515, 58)));
    addResultLabel(groupBox(page, QStringLiteral("Price - Discount"), QRect(3, 163, 515, 58)));
    addResultLabel(groupBox(page, QStringLiteral("Price + Discount"), QRect(3, 227, 515, 58)));

    QGroupBox* options = groupBox(page, QStringLiteral("Options"), QRect(3, 289, 515, 50));
    label(options, QStringLiteral("Format:"), QRect(268, 22, 38, 13), tahoma(11))
        ->setAlignment(Qt::AlignRight);
    auto* language = new QCheckBox(QStringLiteral("Russian Language"), options);
    language->setGeometry(16, 19, 145, 17);
    auto* format = new QComboBox(options);
    format->setGeometry(312, 18, 145, 21);
    format->addItems({QStringLiteral("#.#"), QStringLiteral("#.##"), QStringLiteral("#.###"),
                      QStringLiteral("#.####"), QStringLiteral("#.#####"), QStringLiteral("#.######")});
    format->setCurrentIndex(1);
    return page;
}

QWidget* buildLinksPage() {
    auto* page = new QWidget;
    QGroupBox* links = groupBox(page, QStringLiteral("Links"), QRect(3, 3, 516, 161));
    const QFont font = tahoma(11, true, true);
    linkLabel(links, QStringLiteral("Link one"), QRect(26, 32, 54, 13), font);
    linkLabel(links, QStringLiteral("Link two"), QRect(26, 64, 62, 13), font);
    linkLabel(links, QStringLiteral("Link three"), QRect(26, 96, 41, 13), font);
    linkLabel(links, QStringLiteral("Link four"), QRect(26, 128, 229, 13), font);
    return page;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFont(tahoma(11));
    window.setFixedSize(549, 461);

    buildHeader(window);
    auto* pages = new QTabWidget(&window);
    pages->setGeometry(8, 71, 530, 378);
    pages->addTab(buildCalculatorPage(), QStringLiteral("Floor Calculator"));
    pages->addTab(buildLinksPage(), QStringLiteral("Links"));
    pages->setCurrentIndex(0);

    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
    window.move(workArea.center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
