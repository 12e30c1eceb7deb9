// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the game's mails: the e-mail game announcement, turn and summary mails, and the scores mail.
#pragma once

#include <filesystem>
#include <random>
#include <string>

#include "email/EmailChallenge.h"
#include "email/MailMessage.h"
#include "system/SiteConfig.h"

namespace kobble {

// The e-mail game mails read the challenge: types, playerCount and scores from its seats, the rest
// by seat from its addresses and player names.
MailMessage NewGameMail(const EmailChallenge& challenge, const SiteConfig& site);

// The turn mail to seat carrying workFile as "turn.kbl"; once every seat has moved the
// opener and the tip are drawn from rng.
MailMessage MoveMail(const EmailChallenge& challenge, Seat seat, const std::filesystem::path& workFile,
                     const SiteConfig& site, std::mt19937& rng);

// To every human seat, blind-copied to the statistics mailbox when that is set up.
MailMessage GameSummaryMail(const EmailChallenge& challenge, const SiteConfig& site);

// The line the player reads before the summary goes out: every recipient of that summary, the blind
// copy named as one.
std::string SummaryRecipientsLine(const MailMessage& summary);

// The scores file as stored on disk, mailed as "scores.qel" to the score mailbox (sendScores first
// makes sure that mailbox is set up).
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
