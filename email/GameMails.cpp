// SPDX-License-Identifier: GPL-3.0-or-later
// The announcement, turn and summary mails of an Email Challenge, and the scores mail.
#include "email/GameMails.h"

#include <algorithm>

#include "email/MailSender.h"

namespace kobble {
namespace {

// Composes the mails of an Email Challenge and the scores mail as MailMessage values; nothing is
// sent here. The mails that list players walk the seats through SeatsInPlay, whose clamped count
// keeps the loops and table lookups within four seats. The turn mail alone draws random text, from
// the caller's generator. The summary first ranks the seats by score and then writes one line for
// each, and SummaryRecipientsLine reads the finished message to tell who receives it.
constexpr const char* kColourNames[] = {"Orange", "Blue", "Purple", "Green"};

const PlayerSlot& Slot(const EmailChallenge& challenge, Seat seat) { return challenge.game.seats[seat]; }
const std::string& Address(const EmailChallenge& challenge, Seat seat) { return challenge.addresses[seat]; }
const std::string& Name(const EmailChallenge& challenge, Seat seat) { return challenge.playerNames[seat]; }
int Score(const EmailChallenge& challenge, Seat seat) { return Slot(challenge, seat).score; }
// Index() counts from 0, so seat 1 is Orange and seat 4 is Green.
const char* ColourName(Seat seat) { return kColourNames[seat.Index()]; }

// A playerCount of 0 becomes 2 and one of 7 becomes 4. The lower bound lets GameSummaryMail
// compare the first two seats; the upper one matches the four colours and place labels.
int ClampedPlayerCount(const EmailChallenge& challenge) { return std::clamp(challenge.game.seats.playerCount, 2, 4); }
SeatRange SeatsInPlay(const EmailChallenge& challenge) { return SeatsUpTo(ClampedPlayerCount(challenge)); }

std::vector<MailRecipient> HumanRecipients(const EmailChallenge& challenge) {
    std::vector<MailRecipient> to;
    for (Seat s : SeatsInPlay(challenge)) {
        // Computer seats are skipped because their address entry holds a name, not a mailbox.
        if (Slot(challenge, s).kind.IsHuman()) to.push_back({Address(challenge, s), RecipientClass::To});
    }
    return to;
}

// A draw over 1..7 from the game's generator.
int DrawOneToSeven(std::mt19937& rng) { return static_cast<int>(rng() % 7) + 1; }

std::string ConsoleParagraph() {
    return "ZORTA Moonvault users: Close this email and leave it in your \"In Box\".  After doing this, launch "
           "ZORTA Kobble, choose \"Email Challenge,\" and follow the instructions.";
}

std::string Opener(int draw) {
    static constexpr const char* kOpeners[] = {
        "It's your turn in an email game of ZORTA Kobble!!  ",
        "Once again, it's your turn in a ZORTA Kobble Email Challenge.  ",
        "It's your turn to be the ZORTA Kobble Email Master!  ",
        "It's time again for you to make another ZORTA Kobble Email move.  ",
        "You're up in a ZORTA Kobble Email Challenge!!  ",
        "An email game of ZORTA Kobble is underway and it's your turn!!  ",
        "It's your turn in a ZORTA Kobble Email Challenge.  ",
    };
    // Draws run from 1 to 7 and the array from 0 to 6, so draw 7 picks the last opener. Adding or
    // removing an opener means changing the draw's range, which Tip shares.
    return kOpeners[draw - 1];
}

std::string Tip(int draw, const SiteConfig& site) {
    switch (draw) {
        case 1: return "You can select any color for the next combo, but combos with your color are worth double!\r\n\r\n\r\n";
        case 2: return "You can knock out other players by removing all of the kobbles of their color!\r\n\r\n\r\n";
        case 3: return "Watch out for Singles - They are twice as bad if they are your own color!!\r\n\r\n\r\n";
        case 4:
            return "Did you know that you can post your Level Mode and Practice Mode High Scores Online??  "
                   "Check out the Top Scores Screen for more information.\r\n\r\n\r\n";
        case 5:
            return "Check out the latest Level Mode and Practice Mode high scores online at: " + site.onlineScoresPage +
                   "\r\n\r\n\r\n";
        case 6:
            return "PC users can download sound packs for Kobble which enabled you to hear sound effects during the "
                   "game.  Sound Pack #1 is located at: " + site.soundPackPage + "\r\n\r\n\r\n";
        // A draw of 7 lands here and gives only blank lines, so about one mail in seven carries no
        // tip.
        default: return "\r\n\r\n";
    }
}

std::string FirstMoveBody(const SiteConfig& site) {
    return "An email game of ZORTA Kobble has begun and it is your turn!!  "
           "Are you winning??  Are you losing??  It all can change with one move.\r\n\r\n"
           "PC users: Double Click on the Kobble Turn file attachment to continue the game and make your move.  "
           "If you do not have ZORTA Kobble installed, you can get the Fast Download PC Version at: " +
           site.downloadPage + "\r\n\r\n" + ConsoleParagraph() +
           "  For information about where to obtain the ZORTA Moonvault version of ZORTA Kobble, go to: " +
           site.sitePage + "\r\n\r\n\r\n";
}

std::string LaterMoveBody(const SiteConfig& site, std::mt19937& rng) {
    // Both draws are made in their own statements before the text is joined. The operands of +
    // have no fixed evaluation order, so drawing inside the expression could swap which number
    // picks the opener and which the tip for the same seed.
    const int opener = DrawOneToSeven(rng);
    const int tip = DrawOneToSeven(rng);
    return Opener(opener) + "Are you winning??  Are you losing??  It all can change with one move.\r\n\r\n" +
           "PC users: Double Click on the Kobble Turn file attachment to continue the game and make your move." +
           "\r\n\r\n" + ConsoleParagraph() + "\r\n\r\n" + Tip(tip, site);
}

// Seats 1..playerCount, highest score first; equal scores keep seat order.
std::vector<Seat> SeatsByScore(const EmailChallenge& challenge) {
    std::vector<Seat> order;
    for (Seat s : SeatsInPlay(challenge)) order.push_back(s);
    // Scores of 10, 30 and 30 for seats 1 to 3 give the order 2, 3, 1. The comparison has to stay
    // strict, since the sort requires that equal scores compare false both ways.
    std::stable_sort(order.begin(), order.end(),
                     [&](Seat a, Seat b) { return Score(challenge, a) > Score(challenge, b); });
    return order;
}

// Competition ranking: one more than the number of seats with a strictly higher score.
std::string PlaceLabel(const EmailChallenge& challenge, Seat seat) {
    static constexpr const char* kLabels[] = {"   1st: ", "   2nd: ", "   3rd: ", "   4th: "};
    int higher = 0;
    // Each true comparison adds 1. Scores of 50, 50 and 30 count 0, 0 and 2, giving 1st, 1st and
    // 3rd with no 2nd. A seat never outscores itself, so for a seat in play the count stops at 3,
    // the last label.
    for (Seat s : SeatsInPlay(challenge)) higher += Score(challenge, s) > Score(challenge, seat);
    return kLabels[higher];
}

// A human by the address the file's check found plain, a computer by the name the game gives it: a
// received file's text for a computer seat goes into no mail.
std::string SummaryLine(const EmailChallenge& challenge, Seat seat) {
    const bool human = Slot(challenge, seat).kind.IsHuman();
    const std::string shown = human ? Address(challenge, seat) : ComputerSeatName(challenge.game.seats, seat);
    return PlaceLabel(challenge, seat) + "Player " + std::to_string(seat.Number()) + " (" + ColourName(seat) + ") " +
           shown + " -> " + std::to_string(Score(challenge, seat)) + "\r\n";
}

}  // namespace

MailMessage NewGameMail(const EmailChallenge& challenge, const SiteConfig& site) {
    std::string body = "A ZORTA Kobble Email Challenge has been made.  The contestants in this game are: \r\n\r\n";
    for (Seat s : SeatsInPlay(challenge)) {
        body += "Player " + std::to_string(s.Number()) + ": " + Name(challenge, s) + " (" + ColourName(s) + ")\r\n";
    }
    body += "\r\nPC Users Please Note: You must run ZORTA Kobble once before playing an email game.  "
            "If you do not have ZORTA Kobble, you can get the fast download version at: " +
            site.downloadPage + "\r\n\r\n" +
            "ZORTA Moonvault Users Please Note: To start or continue a ZORTA Kobble Email Game on ZORTA Moonvault, "
            "please insert a game disc containing ZORTA Kobble.   For information about where to obtain the ZORTA "
            "Moonvault version of ZORTA Kobble, go to: " +
            site.sitePage + "\r\n\r\n" + "\r\n ";
    // The body lists computers as contestants too, but only humans receive the mail; with no human
    // seat the recipient list is empty.
    return {"New ZORTA Kobble Email Game", body, HumanRecipients(challenge), std::nullopt};
}

MailMessage MoveMail(const EmailChallenge& challenge, Seat seat, const std::filesystem::path& workFile,
                     const SiteConfig& site, std::mt19937& rng) {
    // The round is judged by the move total: with three players, totals of 0 to 2 give the
    // first-move text and 3 or more the later one. Only the later text draws from rng, so earlier
    // mails leave the generator untouched.
    const bool everySeatMoved = challenge.history.moveCount >= ClampedPlayerCount(challenge);
    const std::string body = everySeatMoved ? LaterMoveBody(site, rng) : FirstMoveBody(site);
    // The file is not opened here; the message takes its path and the name turn.kbl, whatever
    // workFile itself is called.
    return {"ZORTA Kobble Email - It's your move :)", body, {{Address(challenge, seat), RecipientClass::To}},
            MailAttachment{workFile, "turn.kbl"}};
}

MailMessage GameSummaryMail(const EmailChallenge& challenge, const SiteConfig& site) {
    const std::vector<Seat> order = SeatsByScore(challenge);
    // The seats are sorted, so a shared first place shows in the first two entries alone: 40, 40,
    // 10 is a tie and 40, 10, 10 is not. The clamp to at least two seats guarantees that order[1]
    // exists.
    const bool tie = Score(challenge, order[0]) == Score(challenge, order[1]);
    std::string body = std::string("This ZORTA Kobble Email Challenge has been completed.  Congratulations to the winner") +
                       (tie ? "s" : "") + "!!\r\n" +
                       "\r\nWhether YOU won or lost, play another game and show others whether it was luck, skill, "
                       "or just a fluke.\r\n\r\n";
    for (Seat seat : order) body += SummaryLine(challenge, seat);
    body += "\r\nPlay another game, challenge more friends, and tell everyone you know about this game.\r\n"
            "You have the power to let people know about Kobble!\r\n"
            "Kobble can make you famous too: Post your high scores online for everyone to see!!\r\n"
            "\r\n ";
    std::vector<MailRecipient> recipients = HumanRecipients(challenge);
    // A statistics mailbox still at its placeholder is not set up: no blind copy.
    if (MailboxConfigured(site.statisticsMailbox)) recipients.push_back({site.statisticsMailbox, RecipientClass::Bcc});
    return {"ZORTA Kobble Game Summary", body, recipients, std::nullopt};
}

std::string SummaryRecipientsLine(const MailMessage& summary) {
    std::string line = "The game summary goes to " + AddressList(summary, RecipientClass::To) + ".";
    const std::string bcc = AddressList(summary, RecipientClass::Bcc);
    // An empty list, as when no statistics mailbox is configured, leaves out the second sentence.
    if (!bcc.empty()) line += "  A blind copy goes to " + bcc + ".";
    return line;
}

// Needs no challenge: the only address comes from the site configuration, and the scores file is
// attached by its path under the name scores.qel.
MailMessage ScoresMail(const std::filesystem::path& scoresFile, const SiteConfig& site) {
    return {"ZORTA Kobble High Scores",
            "Here are my top scores in Practice Mode and Level Mode. I hope they make the best of all-time.\r\n\r\n"
            "Please post these scores online.\r\n\r\n ",
            {{site.scoreMailbox, RecipientClass::To}},
            MailAttachment{scoresFile, "scores.qel"}};
}

}  // namespace kobble
