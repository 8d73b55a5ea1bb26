// The quote's dates, kept by the core as calendar dates, in and out of Qt's date widgets.
#pragma once

#include <QDate>
#include <chrono>

namespace ventanacotizacion {

QDate FechaQt(std::chrono::year_month_day fecha);
std::chrono::year_month_day Fecha(QDate fecha);

}  // namespace ventanacotizacion
