#include "customers/reports/TfRel_ClienteBaseLegal.h"

#include "core/TExceptions.h"
#include "customers/reports/TDMRel_ClienteBaseLegal.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QDate>

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfRel_ClienteBaseLegal> fRel_ClienteBaseLegal;

TfRel_ClienteBaseLegal::TfRel_ClienteBaseLegal(QWidget *pParent)
    : TfRel_(pParent)
{
    setObjectName(u"fRel_ClienteBaseLegal"_s);
    SetCaption(u"Relatorio Atualização de Base Legal do Cliente"_s);
    SetKeyPreview(true);
    TPN_Layout::Montar(this,
        Coluna {
            Linha { u"Última atualização anterior à:"_s, Kit(MkEd_DataAnterior, u"MkEd_DataAnterior"_s),
                Estica() },
            Kit(ChkBox_IntegrarReplicacao, u"ChkBox_IntegrarReplicacao"_s)
                .Texto(u"Integrar com a Replicação"_s),
            Linha { Estica(), Kit(btnGerar, u"btnGerar"_s).Texto(u"Gerar"_s) },
            Estica(),
        });
    ChkBox_IntegrarReplicacao->setChecked(true);
    RegistrarData(MkEd_DataAnterior);
    RegistrarGerar(btnGerar, [this] { btnGerarClick(); });
    fRel_ClienteBaseLegal = this;
}

TfRel_ClienteBaseLegal::~TfRel_ClienteBaseLegal() = default;

void TfRel_ClienteBaseLegal::showEvent(QShowEvent *pEvento)
{
    TfRel_::showEvent(pEvento);
    if (FMostrado)
        return;
    FMostrado = true;
    MkEd_DataAnterior->setText(QDate::currentDate().toString(u"dd/MM/yyyy"_s));
}

void TfRel_ClienteBaseLegal::btnGerarClick()
{
    if (DataVazia(MkEd_DataAnterior))
        throw TExceptionValidacao(u"Por favor preencha a Data anterior!"_s);
    auto modulo = std::make_unique<TDMRel_ClienteBaseLegal>();
    modulo->DataAnterior = Data(MkEd_DataAnterior);
    modulo->IntegrarReplicacao = ChkBox_IntegrarReplicacao->isChecked();
    // A failure before the hand-over frees the module here; once handed over, the preview owns it.
    modulo->Gerar();
    modulo.release();
}
