#include "Dialog_sink.h"

namespace tqr::forms {

Answer Scripted_sink::message_box(const Message& message) {
    messages.push_back(message);
    if (answers.empty()) return message.buttons == Buttons::ok ? Answer::ok : Answer::cancel;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<QString> Scripted_sink::open_file(const File_request& request) {
    return next_file(false, request);
}

std::optional<QString> Scripted_sink::save_file(const File_request& request) {
    return next_file(true, request);
}

std::optional<QString> Scripted_sink::next_file(bool save, const File_request& request) {
    requests.push_back({save, request});
    if (files.empty()) return std::nullopt;
    // The name is taken out as a QString: GCC 12 takes a copy of the whole
    // optional for one of an uninitialised string (GCC bug 80635).
    const bool cancelled = !files.front().has_value();
    const QString name = cancelled ? QString() : *files.front();
    files.pop_front();
    if (cancelled) return std::nullopt;
    return name;
}

}  // namespace tqr::forms
