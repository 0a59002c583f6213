#pragma once
// The texts that the belt design window and kelmo-belt both show, each
// written once. The layers below give reasons and values; these put them
// into words. Lines are broken with CR LF, as the message boxes take them.
#include <QString>
#include <QStringList>
#include <functional>

#include "design/drive_analysis.h"
#include "design/drive_check.h"
#include "design/drive_design.h"
#include "files/in_place.h"
#include "geometry/belt_fit.h"

namespace kelmo::msg {

// How a caller writes numbers in a text (the window rounds, kelmo-belt
// gives every digit).
using Number = std::function<QString(double)>;

// "プーリ3" for pulley index 2.
QString pulley_Name(int index);
QString pulley_Name(PulleyNumber pulley);
// What follows a backside pulley's number in the tables: "（背面）", or nothing.
QString backside_Mark(bool back);
// A span's kind in the tables: "オープン", "クロス", or "該当なし" where it does not fit.
QString span_Kind_Name(const SpanPath& span);
// "2→3" for segment index 1 of a drive of n pulleys.
QString segment_Name(int index, int count);

QString out_Of_Range();
QString no_Case();
QString pitch_Not_Positive();
// With the system's reason, when known, on a line of its own at the end.
QString write_Failed(const QString& file, const QString& reason = QString());
QString not_A_File(const QString& file);
// A file whose write was cut short (the program killed, the machine down),
// found again: its new content had been written whole, or its old content
// was put back, or the copy of it was not gone by and was removed.
QString recovered(const Recovered& r);

// Why the rows give no drive (Count, OnePulley, NegativeRadius); the
// clearance check's own lines say it for a clash. The window's words point
// to its boxes; a file's to its fields.
enum class Reader { Window, File };
QString drive_Problem(const DriveCheck& check, Reader reader = Reader::Window);
// A file's count that its rows cannot serve (more than the rows, or none).
QString count_Problem(int count, int rows);

// Numbers of pulleys in the clearance check's words: full-width digits, or
// plain ones where the texts are translated.
void set_Plain_Numbers(bool plain);

// A pulley's or circle's number as the clearance check writes it (from 1).
QString pulley_Digits(int number);

// One finding of the clearance check, as the check words it, in the
// reader's language.
QString clash_Line(const ClashPair& clash);

// The clearance check's findings as its message lines, each ending in CR LF:
// in Japanese the very bytes of msg_Chk.
QString clash_Lines(const std::vector<ClashPair>& checkLines);

// A design warning; `number` writes the figures it quotes.
QString warning(const Warning& warning, int count);

// The belt's length and, with a pitch, its tooth count, as the design window
// and the datasheet head their lengths.
QString belt_Total(const DriveDesign& design);

// The sentences that a closed belt's warnings and an open belt's share, the
// spans named as the caller names them.
QString few_Teeth_In_Mesh(double limit, PulleyNumber pulley, double value);
QString spans_Left_Out(const QString& spans);
QString span_Through_Pulley(const QString& span, PulleyNumber pulley);
// `pulley`'s radius is negative, in a file's words (from 0).
QString negative_Radius(PulleyNumber pulley);

// Why the drive cannot be analysed (not for None).
QString analysis_Problem(const DriveAnalysis& analysis);
// The belt speed and effective pull of an analysed drive, and the least
// installation tension without slip where there is one.
QString drive_Summary(const DriveAnalysis& analysis);

// A figure to `decimals` places, "－" where there is none (not finite).
QString figure(double v, int decimals);

// What a designer should know of a fit found: nothing moved, past the
// range, not exact.
QStringList fit_Notes(const FitResult& fit);
// That the stock belts are typical values, to be checked.
QString stock_Typical();
// Why the adjustment range ends there.
QString range_End(FitResult::End end, PulleyNumber pulley);

// Why a fit found no position (not for Solved).
QString fit_Refusal(const FitResult& fit, double target, const Number& number);

}  // namespace kelmo::msg
