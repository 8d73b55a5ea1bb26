#include "ventanalargo/dialogolargo.h"

#include <QPushButton>
#include <cstddef>
#include <utility>
#include <variant>

#include "aplicacion/texto.h"
#include "calculo/largo.h"
#include "calculo/tablas.h"
#include "numeros/unidades.h"
#include "ui_dialogolargo.h"

namespace ventanalargo {
namespace {

using aplicacion::Texto;

// An entry of a unit table by its row; the rows come from the main window's lists.
QString Unidad(const auto& tabla, int fila) {
    return Texto(tabla.at(static_cast<std::size_t>(fila)));
}

QString Mensaje(calculo::SinRespuesta motivo) {
    switch (motivo) {
        case calculo::SinRespuesta::PesoNoEsNumero:
            return QStringLiteral("El peso buscado no es un número.");
        case calculo::SinRespuesta::PesoNoPositivo:
            return QStringLiteral("El peso buscado debe ser mayor que cero.");
        case calculo::SinRespuesta::DatoNoEsNumero:
            return QStringLiteral(
                "Alguna medida o la cantidad de piezas de la ventana principal no es un número "
                "válido.");
        case calculo::SinRespuesta::SinPeso:
            return QStringLiteral(
                "Con las medidas y la cantidad de piezas de la ventana principal no hay peso: "
                "deben ser mayores que cero.");
        case calculo::SinRespuesta::GeometriaInvalida:
            return QStringLiteral(
                "El diámetro interior o el espesor no son válidos para el diámetro exterior "
                "ingresado.");
        case calculo::SinRespuesta::DemasiadoGrande:
            return QStringLiteral("El resultado tiene demasiadas cifras para mostrarlo.");
    }
    return {};
}

}  // namespace

DialogoLargo::DialogoLargo(const calculo::DatosCalculo& datos, const QString& material,
                           QWidget* padre)
    : QDialog(padre), ui(std::make_unique<Ui::DialogoLargo>()), datos(datos) {
    ui->setupUi(this);
    const auto forma = static_cast<std::size_t>(datos.forma);
    const bool esfera = calculo::SoloPiezasEnteras(datos.forma);
    ui->material->setText(material);
    ui->forma->setText(Texto(calculo::FormasNombre.at(forma)));
    ui->piezas->setText(Texto(datos.cantidad));
    ui->unidadPeso->setText(Unidad(numeros::UnidadesPeso, datos.unidadPeso));
    // The sphere's weight does not grow with a length: only whole spheres, whatever the count.
    for (QLabel* deLargo : {ui->etiquetaPiezas, ui->piezas, ui->etiquetaLargo, ui->largo,
                            ui->etiquetaPesoLargo, ui->pesoLargo}) {
        deLargo->setVisible(!esfera);
    }
    ui->etiquetaLargo->setText(Texto(calculo::LeyendasMedida(datos.forma)[2]) +
                               QStringLiteral(" por pieza:"));
    if (!calculo::RespondePiezasEnteras(datos)) {
        ui->etiquetaEnteras->hide();
        ui->enteras->hide();
    } else if (esfera) {
        ui->etiquetaEnteras->setText(QStringLiteral("Esferas enteras:"));
    } else {
        deLargoTecleado = QStringLiteral(" de %1 %2")
                              .arg(Texto(datos.medidas[2]).trimmed(),
                                   Unidad(numeros::Unidades, datos.unidades[2]));
    }
    // Screen readers read each answer as its text, described by the label beside it, which
    // some shapes change.
    const std::pair<QLabel*, QLabel*> descritas[] = {
        {ui->etiquetaMaterial, ui->material},   {ui->etiquetaForma, ui->forma},
        {ui->etiquetaPiezas, ui->piezas},       {ui->etiquetaLargo, ui->largo},
        {ui->etiquetaPesoLargo, ui->pesoLargo}, {ui->etiquetaEnteras, ui->enteras},
    };
    for (const auto& [etiqueta, respuesta] : descritas) {
        respuesta->setAccessibleDescription(etiqueta->text().remove(u':'));
    }
    connect(ui->editPeso, &QLineEdit::textChanged, this, &DialogoLargo::Responde);
    connect(ui->botUsar, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->botCerrar, &QPushButton::clicked, this, &QDialog::reject);
    Limpia();
}

DialogoLargo::~DialogoLargo() = default;

void DialogoLargo::Limpia() {
    largo.clear();
    for (QLabel* respuesta : {ui->largo, ui->pesoLargo, ui->enteras, ui->mensaje}) {
        respuesta->clear();
    }
    ui->notaLargo->hide();
    ui->botUsar->setEnabled(false);
}

void DialogoLargo::Responde() {
    Limpia();
    const QString buscado = ui->editPeso->text();
    if (buscado.trimmed().isEmpty()) {
        return;
    }
    const auto respuesta = calculo::LargoParaPeso(datos, buscado.toStdU16String());
    if (const auto* motivo = std::get_if<calculo::SinRespuesta>(&respuesta)) {
        ui->mensaje->setText(Mensaje(*motivo));
        return;
    }
    const auto peso = [&](const calculo::Peso& pesado) {
        return Texto(calculo::MuestraPesoConUnidad(pesado, datos.unidadPeso, datos.separador));
    };
    const auto& encontrada = std::get<calculo::RespuestaLargo>(respuesta);
    if (const auto& largoPorPieza = encontrada.largo) {
        largo = Texto(largoPorPieza->texto);
        ui->largo->setText(largo + u' ' + Unidad(numeros::Unidades, datos.unidades[2]));
        ui->notaLargo->show();
        ui->pesoLargo->setText(peso(largoPorPieza->peso));
    }
    if (const auto& piezas = encontrada.piezas) {
        if (piezas->cantidad == 0) {
            ui->enteras->setText(QStringLiteral("Ninguna: una sola pesa más que lo buscado."));
        } else {
            const QString pesan = peso(piezas->peso);
            ui->enteras->setText(
                piezas->cantidad == 1
                    ? QStringLiteral("1%1, que pesa %2").arg(deLargoTecleado, pesan)
                    : QStringLiteral("%1%2, que pesan %3")
                          .arg(QString::number(piezas->cantidad), deLargoTecleado, pesan));
        }
    }
    ui->botUsar->setEnabled(!largo.isEmpty());
}

}  // namespace ventanalargo
