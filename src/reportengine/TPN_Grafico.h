#pragma once
// What every chart of the program shares, on screen and in reports: Qt Charts writes axis
// numbers in the C locale ("3542.0") unless told otherwise, so each chart is handed to
// LocalizarNumeros once its axes are on it.

class QChart;

namespace TPN_Grafico {

// Axis and label numbers in the program's locale: "3.542" and "3.542,0" in Brazil. The axes'
// whole-number formats ("%d", "%i"), which Qt Charts leaves blank once numbers are localised,
// become the same whole number of a decimal format ("%.0f").
void LocalizarNumeros(QChart &pChart);

} // namespace TPN_Grafico
