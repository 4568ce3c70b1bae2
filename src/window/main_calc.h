#pragma once
// The calculator's one window. Its controls, their texts and looks come from
// the form definition (main_calc.ui) and are public members named as there;
// this class holds the behaviour: the recalculation, the language switch and
// the event handlers, each handler entered through one dispatch point.

#include "toolkit/platform/link_opener.h"
#include "ui_main_calc.h"

#include <QWidget>

namespace tavrelo {
class Reporter;
}
class QStyle;

class TFormTavreloCalculator : public QWidget, public Ui::FormDefinition {
    Q_OBJECT
    Q_PROPERTY(bool isRussian READ isRussian WRITE SetisRussian)

public:
    // Messages and failures go to reporter, link requests to openLink; both
    // must outlive the window.
    explicit TFormTavreloCalculator(tavrelo::Reporter& reporter,
                                    tavrelo::LinkOpener openLink = tavrelo::openInBrowser);

    bool isRussian() const { return FisRussian; }
    void SetisRussian(bool value);

    void UpdateCalculator();
    void UpdateLanguage();

    // Event handlers; each tells its controls apart only by Sender.
    void FormCreate(QObject* Sender);
    void FormResize(QObject* Sender);
    void edNumberChange(QObject* Sender);
    void cbLanguageClick(QObject* Sender);
    void lblAboutClick(QObject* Sender);
    void lbl_v1_resultClick(QObject* Sender);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    using Handler = void (TFormTavreloCalculator::*)(QObject*);

    void followForAssistiveTechnology();
    void wireEvents();
    template <class Sender, class Signal>
    void wire(Sender* sender, Signal signal, Handler handler);
    void dispatch(Handler handler, QObject* sender);
    void centreOnPrimaryScreen();
    void applyControlStyles();

    bool FisRussian = false;
    tavrelo::Reporter* reporter_;
    tavrelo::LinkOpener openLink_;
    bool shownBefore_ = false;
    QStyle* edges_ = nullptr;
    QStyle* boxes_ = nullptr;
};

// The one window of the program, created by main.
extern TFormTavreloCalculator* FormTavreloCalculator;
