#pragma once
// Tells assistive technology, by the events of the result's own object, of a
// result's new caption once the handler that wrote it has finished, so that
// a recalculation, which writes "..." before the number, is told as one
// change from the old number to the new, and as none when the number comes
// out the same. The text's change tells it to a screen reader's review; the
// new name, "Percentage of the number: 45", tells it to a screen reader that
// has the result in focus, which speaks a focused object's new name (and
// passes over text that changes without a key). The new results themselves
// are announced once the typing pauses (see TypingPauseAnnouncer).
// It lives as long as the label.

#include <QObject>
#include <QString>

namespace tavrelo {

class ResultLabel;

class ResultChangeNotifier : public QObject {
    Q_OBJECT

public:
    explicit ResultChangeNotifier(ResultLabel* label);

private:
    void notifyLater(const QString& previous);
    void notify();

    ResultLabel* label_;
    QString notified_;  // the caption assistive technology was last told
    bool pending_ = false;
};

}  // namespace tavrelo
