#pragma once
// The condition that the SQL maker builds: a pure function of what its criterion rows show,
// so it is built and tested without the window.
#include <QString>

#include <array>

namespace sqlmaker {

// Each row's tick and what its controls show. Popup choices are the chosen items' texts;
// fields are their whole texts.
struct TextCriterion
{
    bool ticked = false;
    QString text;
    bool caseSensitive = false; // the toggle shows anything but minicasenosens
};
struct ChoiceCriterion
{
    bool ticked = false;
    QString choice;
};
struct SizeCriterion
{
    bool ticked = false;
    QString choice;
    QString size;
};
struct DateCriterion
{
    bool ticked = false;
    QString choice;
    // year, month, day, hour, minute, second, as the fields hold them
    std::array<QString, 6> parts;
};
struct CodeCriterion
{
    bool ticked = false;
    QString code;
};
struct Criteria
{
    TextCriterion name;
    ChoiceCriterion visibility;
    SizeCriterion size;
    DateCriterion created;
    DateCriterion modified;
    CodeCriterion type;
    CodeCriterion creator;
    TextCriterion path;
};

// The condition of the ticked rows, clauses joined by " AND " in row order. A chosen popup
// text is read against the named texts (sqlmaker::Texts) as they are at the call.
QString buildCondition(const Criteria &criteria);

} // namespace sqlmaker
