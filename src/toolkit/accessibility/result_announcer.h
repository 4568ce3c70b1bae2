#pragma once
// Tells assistive technology of a result's new caption once the handler that
// wrote it has finished, so that a recalculation, which writes "..." before
// the number, is heard as one change from the old number to the new, and as
// none when the number comes out the same. The text tells the change to a
// screen reader's review; the name, "Percentage of the number: 45", tells it
// to a screen reader that has the result in focus, which speaks a focused
// object's new name (and passes over text that changes without a key).
// It lives as long as the label.

#include <QObject>
#include <QString>

namespace tavrelo {

class ResultLabel;

class ResultAnnouncer : public QObject {
    Q_OBJECT

public:
    explicit ResultAnnouncer(ResultLabel* label);

private:
    void announceLater(const QString& previous);
    void announce();

    ResultLabel* label_;
    QString announced_;  // the caption assistive technology last heard
    bool pending_ = false;
};

}  // namespace tavrelo
