// The texts of the game's mails: the e-mail game announcement, turn and summary mails, and the scores mail.
#pragma once

#include <array>
#include <filesystem>
#include <random>
#include <string>

#include "email/MailMessage.h"
#include "system/SiteConfig.h"

namespace kobble {

// What the e-mail game mails need of one seat.
struct MailSeat {
    int type = -1;          // -1 absent, 0 human, 1..4 computer strategy
    std::string name;       // the display name ("Computer 1" for a computer seat)
    std::string address;    // the e-mail address of a human seat
    int score = 0;
};

// What the e-mail game mails need of the game: seats 1..4 at index 0..3.
struct MailGame {
    int playerCount = 2;
    int moveCount = 0;
    std::array<MailSeat, 4> seats;
};

MailMessage NewGameMail(const MailGame& game, const SiteConfig& site);

// The turn mail to seat (1..4) carrying workFile as "turn.kbl"; once every seat has moved the
// opener and the tip are drawn from rng.
MailMessage MoveMail(const MailGame& game, int seat, const std::filesystem::path& workFile,
                     const SiteConfig& site, std::mt19937& rng);

MailMessage GameSummaryMail(const MailGame& game, const SiteConfig& site);

// The scores file as stored on disk, mailed as "scores.qel" to the score mailbox.
MailMessage ScoresMail(const std::filesystem::path& scoresFile, const SiteConfig& site);

// How each caller reports a failed mail.
struct MailCaller {
    const char* prefix;
    const char* caption;
};
inline constexpr MailCaller kScoresMailCaller = {"Your scores could not be submitted online.  Error Code ",
                                                 "ZORTA Kobble High Scores"};
inline constexpr MailCaller kMoveMailCaller = {"The Kobble email move could not be sent.  Error Code ",
                                               "ZORTA Kobble Email"};
inline constexpr MailCaller kNewGameMailCaller = {
    "The ZORTA Kobble Email Game could not be started.  Error Code ", "ZORTA Kobble Email"};
inline constexpr MailCaller kGameSummaryMailCaller = kNewGameMailCaller;

}  // namespace kobble
