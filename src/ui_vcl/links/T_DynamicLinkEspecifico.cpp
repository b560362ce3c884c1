#include "ui_vcl/links/T_DynamicLinkEspecifico.h"

#include "ui_vcl/T_DynamicLabelOpEsp.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QHash>

namespace {

bool EdicaoDestePrograma()
{
    return T_DynamicLinkEspecifico::VerificaEdicao(TPN_Interface::SistemaAtual(), TPN_Interface::CopyrightAtual());
}

} // namespace

void T_DynamicLinkEspecifico::INICIALIZAR()
{
    T_DynamicLabelOpEsp *especial = T_DynamicLabelOpEsp::Instancia();
    if (!especial)
        return;
    especial->FOnLinkDynamicLabel = &T_DynamicLinkEspecifico::NorviaDinamicLink;
    especial->FOnDynamicLabel = &T_DynamicLinkEspecifico::NorviaDinamic;
}

bool T_DynamicLinkEspecifico::VerificaEdicao(int pSistema, const QString &pCopyright)
{
    return pSistema == 2001 && pCopyright == QLatin1String("NorviaGenerico");
}

void T_DynamicLinkEspecifico::NorviaDinamicLink(
    TTipoLookup &pTipoLookup, QString &pTableLookup, int &, QString &pResultTable)
{
    pResultTable.clear();
    if (!EdicaoDestePrograma())
        return;
    static const QHash<QString, QString> telas = {
        { QStringLiteral("PROJETO"), QStringLiteral("TfCad_Projeto") },
        { QStringLiteral("SISTEMA"), QStringLiteral("TfCad_Sistema") },
        { QStringLiteral("VERSAO"), QStringLiteral("TfCad_Versao") },
        { QStringLiteral("CADASTRO_GRUPO"), QStringLiteral("TfCad_EmpresasGrupo") },
        { QStringLiteral("ORCAMENTO"), QStringLiteral("TfCad_Orcamento") },
        { QStringLiteral("PROG_EQUIPE"), QStringLiteral("TfCad_Equipe") },
        { QStringLiteral("TAREFA"), QStringLiteral("TfCns_Tarefa") },
    };
    const QString tabela = pTableLookup.toUpper();
    if (tabela == QLatin1String("CADASTRO")) {
        if (pTipoLookup == TTipoLookup::TpLk_Cliente || pTipoLookup == TTipoLookup::TpLk_Vendedor)
            pResultTable = QStringLiteral("TfCad_ClienteSuporte");
        return;
    }
    pResultTable = telas.value(tabela);
}

void T_DynamicLinkEspecifico::NorviaDinamic(
    TRelDinamicoTipoLkp &pTipoLookup, QString &, int &, QString &pResultTable)
{
    pResultTable.clear();
    if (!EdicaoDestePrograma())
        return;
    using K = TRelDinamicoTipoLkp;
    switch (pTipoLookup) {
    case K::RelDinTpLkp_Cliente:
        pResultTable = QStringLiteral("TfCad_ClienteSuporte");
        break;
    case K::RelDinTpLkp_Versao:
        pResultTable = QStringLiteral("TfCad_Versao");
        break;
    case K::RelDinTpLkp_Sistema:
        pResultTable = QStringLiteral("TfCad_Sistema");
        break;
    case K::RelDinTpLkp_Projeto:
        pResultTable = QStringLiteral("TfCad_Projeto");
        break;
    case K::RelDinTpLkp_Equipe:
        pResultTable = QStringLiteral("TfCad_Equipe");
        break;
    case K::RelDinTpLkp_Relatorio:
        pResultTable = QStringLiteral("TfCad_RelatorioDinamico");
        break;
    case K::RelDinTpLkp_Evento:
        pResultTable = QStringLiteral("TfCad_Evento");
        break;
    default:
        break;
    }
}
