#pragma once
// Where the SQL maker places its condition: the search field of a window. A main window is
// one; the SQL maker knows it only through this.
#include <QPointer>
#include <QString>
#include <QWidget>

namespace sqlmaker {

class ConditionTarget
{
public:
    // The window that holds the search field.
    virtual QWidget *conditionWindow() = 0;
    // Replaces the whole text of the search field with the condition.
    virtual void placeCondition(const QString &condition) = 0;

protected:
    ~ConditionTarget() = default;
};

// A target held weakly: it reads as none once the target's window is destroyed.
class TargetRef
{
public:
    TargetRef &operator=(ConditionTarget *target)
    {
        m_target = target;
        m_window = target ? target->conditionWindow() : nullptr;
        return *this;
    }
    ConditionTarget *data() const { return m_window ? m_target : nullptr; }
    explicit operator bool() const { return data() != nullptr; }

private:
    ConditionTarget *m_target = nullptr;
    QPointer<QWidget> m_window;
};

} // namespace sqlmaker
