#include "dashboards/TfOtr_AtualizacaoMeuSistema.h"

#include "core/TTipoComum.h"
#include "shell/TMain.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceTema.h"

using namespace Qt::StringLiterals;

QPointer<TfOtr_AtualizacaoMeuSistema> TfOtr_AtualizacaoMeuSistema::FInstancia;

TfOtr_AtualizacaoMeuSistema::TfOtr_AtualizacaoMeuSistema(QWidget *AOwner)
    : TPNForm(AOwner)
{
    // The close rule and "Finalizar" tell the home panels apart by this name.
    setObjectName(u"fOtr_AtualizacaoMeuSistema"_s);
    SetCaption(u"Meu Sistema"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    TPN_Tema::Pintar(this, CoresSistema().CorFundo);
}

TfOtr_AtualizacaoMeuSistema *TfOtr_AtualizacaoMeuSistema::GetInstance()
{
    if (!FInstancia)
        TPN_Interface::CreateForm(FInstancia, Qt::WindowMaximized);
    return FInstancia;
}

void TfOtr_AtualizacaoMeuSistema::INICIALIZAR()
{
    TMain::InstalarPainelInicial([]() -> IDashboard * { return GetInstance(); });
}

void TfOtr_AtualizacaoMeuSistema::Atualizar()
{
    AtualizarEm(QDateTime::currentDateTimeUtc());
}

bool TfOtr_AtualizacaoMeuSistema::AtualizarEm(const QDateTime &pAgora)
{
    if (FUltimaAtualizacao.isValid() && FUltimaAtualizacao.secsTo(pAgora) < kIntervaloAtualizacao)
        return false;
    FUltimaAtualizacao = pAgora;
    return true;
}
