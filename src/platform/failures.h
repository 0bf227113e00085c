#pragma once
// The program's failures. A failure that no handler catches reaches the
// application object's unhandled-failure handler through the event guard.
#include <QString>
#include <stdexcept>

namespace platform {

class Failure : public std::runtime_error
{
public:
    explicit Failure(const QString &what)
        : std::runtime_error(what.toStdString())
    { }
};

// A missing object: a reference that was not set, a file that could not be had.
class NilObjectFailure : public Failure
{
public:
    using Failure::Failure;
};

} // namespace platform
