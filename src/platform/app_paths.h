#pragma once
// The program folder and the paths of the files in it. The folder of the day files is
// written "\Data\", "\data\" and "\DATA\" in different places; they are one folder,
// `Data`, and every path is resolved here.
#include <QString>

namespace bv::paths {

// The program folder: $BREVANT_HOME when set, else the user's data folder of the
// application. Created on first use.
QString appFolder();
// Overrides the program folder (tests and the automatic run's child). Empty: back to default.
void setAppFolder(const QString& folder);

// The folder `Data` of the program folder, which holds the day files and the analysis
// database.
QString dataFolder();
// The day file of a date, or an empty text when the date is not eight digits of a real date.
QString dayFilePath(const QString& dateKey);
// The race calendar file "Race.scH".
QString scheduleFilePath();
// The analysis database "Bv2.dat" in the folder `Data`.
QString databasePath();
// The statistics file "ks.xml".
QString statisticsFilePath();
// The settings file: "settings.ini" in $BREVANT_HOME when that is set, else in the
// user's configuration folder.
QString settingsFilePath();

// A path in the Windows form relative to the program folder ("\Data\x.data",
// "\data\Bv2.dat", "\race.sch") resolved to the file of this installation.
QString resolve(const QString& windowsPath);

// True when the text is eight digits yyyymmdd naming a real calendar date.
bool isValidDateKey(const QString& dateKey);

}  // namespace bv::paths
