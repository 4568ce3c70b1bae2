#pragma once
// Tells a screen reader the new results once the user pauses, where Qt can
// announce (see announcement.h). A sighted user sees the results change as
// the figures are typed; a blind user hears, when the typing stops, those
// that changed since they were last heard, in one polite message:
// "Percentage of the number: 30, Number plus the percentage: 230". Never on
// each keystroke, never a result that came out the same or shows that there
// is none, and nothing while a message box is up. The result that has the
// focus is told with the others: its new name (see ResultChangeNotifier)
// differs from the old by a number alone, which Orca 51 passes over as no
// change.
// Where Qt cannot announce it does nothing.
// It lives as long as its parent.

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <vector>

namespace tavrelo {

class ResultLabel;

class TypingPauseAnnouncer : public QObject {
    Q_OBJECT

public:
    // How long the results must have stood still: longer than the gaps
    // between the keys of one number, even a slow typist's (20 words a
    // minute is 600 ms a key), so that no result of half a number is told;
    // and short enough that the answer comes before a second has passed,
    // while the user still waits for it.
    static constexpr std::chrono::milliseconds typingPause{750};

    // The results in the order they are told; placeholder is the caption
    // that stands for no result.
    TypingPauseAnnouncer(const std::vector<ResultLabel*>& labels, const QString& placeholder, QObject* parent);

private:
    void announce();

    struct Result {
        ResultLabel* label;
        QString heard;  // the caption as it stood at the last pause
    };
    std::vector<Result> results_;
    QString placeholder_;
    QTimer pause_;
};

}  // namespace tavrelo
