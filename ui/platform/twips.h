#pragma once
// Twips (1/1440 inch) through the screen's logical DPI: the windows' layouts
// and the screen's metrics in the units the program's tables give.
#include <QRect>
#include <QWidget>

namespace kelmo {

double tw_Per_Px();
int to_Px(double twips);
double to_Tw(int px);

// Control geometry in the parent's inner area, kept exactly in twips.
double Left(const QWidget* w);
double Top(const QWidget* w);
double Width(const QWidget* w);
double Height(const QWidget* w);
void set_Left(QWidget* w, double twips);
void set_Top(QWidget* w, double twips);
void set_Width(QWidget* w, double twips);
void set_Height(QWidget* w, double twips);
void place(QWidget* w, double left, double top, double width, double height);

double screen_Width();
double screen_Height();
// The primary screen's area that windows may take (without panels), pixels.
QRect available_Area();

}  // namespace kelmo
