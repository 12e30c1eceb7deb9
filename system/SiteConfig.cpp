// Reading kobble.conf: key = value lines over built-in defaults.
#include "system/SiteConfig.h"

#include <fstream>
#include <sstream>

namespace kobble {
namespace {

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

std::vector<std::string> SplitWords(std::string_view s) {
    std::vector<std::string> words;
    std::istringstream in{std::string(s)};
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

void ApplySetting(std::string_view key, std::string_view value, SiteConfig& config) {
    struct Field {
        std::string_view key;
        std::string SiteConfig::*member;
    };
    static constexpr Field kFields[] = {
        {"SitePage", &SiteConfig::sitePage},
        {"DownloadPage", &SiteConfig::downloadPage},
        {"OnlineScoresPage", &SiteConfig::onlineScoresPage},
        {"SoundPackPage", &SiteConfig::soundPackPage},
        {"SupportSite", &SiteConfig::supportSite},
        {"ScoreMailbox", &SiteConfig::scoreMailbox},
        {"StatisticsMailbox", &SiteConfig::statisticsMailbox},
        {"FeedbackAddress", &SiteConfig::feedbackAddress},
    };
    for (const Field& f : kFields) {
        if (key == f.key) config.*f.member = std::string(value);
    }
    if (key == "MailTransport" && value == "sendmail") config.transport.kind = MailTransportKind::Sendmail;
    if (key == "MailTransport" && value == "compose") config.transport.kind = MailTransportKind::Compose;
    if (key == "SendmailCommand" && !SplitWords(value).empty()) config.transport.sendmailCommand = SplitWords(value);
    if (key == "ComposeCommand" && !SplitWords(value).empty()) config.transport.composeCommand = SplitWords(value);
}

}  // namespace

SiteConfig DefaultSiteConfig(const std::filesystem::path& sendmailPath) {
    SiteConfig config;
    std::error_code ec;
    if (std::filesystem::exists(sendmailPath, ec)) config.transport.kind = MailTransportKind::Sendmail;
    return config;
}

void ApplySiteConfig(std::string_view text, SiteConfig& config) {
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
        const std::string_view l = Trim(line);
        const auto eq = l.find('=');
        if (l.empty() || l.front() == '#' || eq == std::string_view::npos) continue;
        ApplySetting(Trim(l.substr(0, eq)), Trim(l.substr(eq + 1)), config);
    }
}

SiteConfig LoadSiteConfig(const std::filesystem::path& dataDir) {
    SiteConfig config = DefaultSiteConfig();
    std::ifstream in(dataDir / "kobble.conf", std::ios::binary);
    if (in) {
        std::ostringstream text;
        text << in.rdbuf();
        ApplySiteConfig(text.str(), config);
    }
    return config;
}

}  // namespace kobble
