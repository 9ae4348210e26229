#pragma once
// The stand-in's post office: each password-reset mail is written as one text file in the outbox
// folder, headers then body, for the operator (or a test) to read and deliver.

#include <filesystem>
#include <string>

namespace server {

class Outbox {
public:
    explicit Outbox(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// Writes the mail that carries `link` to `to`; answers the file's path.
    std::filesystem::path writeResetMail(const std::string& to, const std::string& link) const;

private:
    std::filesystem::path folder_;
};

} // namespace server
