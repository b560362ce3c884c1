#include "development/requests/TFiltrosRequisicao.h"

#include "development/requests/TCns_Requisicao.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "reports/TCaixasConsulta.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

namespace TFiltrosRequisicao {

const QString kCondicaoTester = u"CADFU.TIPO = 5 and USU.STATUS = 0 and CAD.STATUS = 1"_s;

namespace {

// The user's name through his person's role, keyed by the user's ID.
const QString kTabelaUsuario = u"SYS_USUARIO USU inner join CADASTRO CAD on (USU.FK_FUNCIONARIO = CAD.ID) "
                               "inner join CADASTRO_FUNCIONARIO CADF on (CADF.FK_CADASTRO = CAD.ID) "
                               "inner join CADASTRO_FUNCAO CADFU on (CADFU.ID = CADF.FK_FUNCAO)"_s;

void LarguraDeIdentificador(TPNEdit &pEdit)
{
    pEdit.setFixedWidth(80);
    SomenteDigitos(pEdit);
}

} // namespace

TItem Identificador(TPNEdit *&pEdit, const QString &pNome)
{
    return Kit(pEdit, pNome).Com(LarguraDeIdentificador);
}

TItem Identificador(TPNButtonEdit *&pEdit, const QString &pNome)
{
    return Kit(pEdit, pNome).Com([](TPNButtonEdit &pCaixa) { LarguraDeIdentificador(pCaixa); });
}

TItem Codigo(TPNButtonEdit *&pCodigo, const QString &pNome, TPNLabel *&pRotulo, const QString &pNomeRotulo)
{
    return Linha { Kit(pCodigo, pNome).Com([](TPNButtonEdit &pEdit) { pEdit.setFixedWidth(80); }),
        Kit(pRotulo, pNomeRotulo).Fator(1) };
}

TItem Dado(const QString &pNome, TAbsDtSrc *pOrigem, const QString &pCampo)
{
    return Kit<TPNLabel>(pNome).Com([pOrigem, pCampo](TPNLabel &pRotulo) {
        pRotulo.setMinimumWidth(80);
        TPNFieldDataLink::Ligar(&pRotulo, pOrigem, pCampo);
    });
}

void MemoLigado(TPNMemo &pMemo, TAbsDtSrc *pOrigem, const QString &pCampo, bool pSomenteLeitura)
{
    TPNFieldDataLink::Ligar(&pMemo, pOrigem, pCampo);
    pMemo.setReadOnly(pSomenteLeitura);
}

void Registrar(TCaixasConsulta &pCaixasConsulta, const TCaixas &pCaixas)
{
    using TCaixa = TCaixasConsulta::TDescricao;
    using enum TRelDinamicoTipoLkp;
    const auto registrar
        = [&pCaixasConsulta](TPNButtonEdit *pEdit, TPNLabel *pRotulo, std::function<int()> pPesquisar,
              TCaixa pDescricao, TRelDinamicoTipoLkp pLink) {
              if (!pEdit || !pRotulo)
                  return;
              pCaixasConsulta.Registrar(pEdit, pRotulo, std::move(pPesquisar), std::move(pDescricao));
              TPN_Interface::setLink(pRotulo, pEdit, pLink);
          };
    registrar(
        pCaixas.Versao, pCaixas.LblVersao,
        [] { return TPN_ConsultaEspecifica::Versao(QString(), QString()); },
        TCaixa { u"VERSAO"_s, u"ID"_s, u"DESCRICAO"_s, QString() }, RelDinTpLkp_Versao);
    registrar(
        pCaixas.Projeto, pCaixas.LblProjeto,
        [] { return TPN_ConsultaEspecifica::Projeto(QString(), QString()); },
        TCaixa { u"PROJETO"_s, u"ID"_s, u"DESCRICAO"_s, QString() }, RelDinTpLkp_Projeto);
    registrar(
        pCaixas.Programador, pCaixas.LblProgramador,
        [] { return TPN_ConsultaEspecifica::FuncionarioCargo(u"CADFU.TIPO = 2 and USU.STATUS = 0"_s); },
        TCaixa { kTabelaUsuario, u"USU.ID"_s, u"USU.NOME"_s, u"CADFU.TIPO = 2"_s, false },
        RelDinTpLkp_Usuario);
    registrar(
        pCaixas.Tester, pCaixas.LblTester,
        [] { return TPN_ConsultaEspecifica::FuncionarioCargo(kCondicaoTester); },
        TCaixa { kTabelaUsuario, u"USU.ID"_s, u"USU.NOME"_s, u"CADFU.TIPO = 5"_s, false },
        RelDinTpLkp_Usuario);
    registrar(
        pCaixas.Empresa, pCaixas.LblEmpresa, [] { return TPN_Consulta::Cliente(QString()); },
        TCaixa { u"CADASTRO"_s, u"ID"_s, u"FANTASIA"_s, u"CHK_CLIENTE ='S'"_s }, RelDinTpLkp_Cliente);
    registrar(
        pCaixas.Sistema, pCaixas.LblSistema, [] { return TPN_Consulta::Sistema(); },
        TCaixa { u"SISTEMA"_s, u"ID"_s, u"DESCRICAO"_s, QString() }, RelDinTpLkp_Sistema);
    registrar(
        pCaixas.GrupoEmpresa, pCaixas.LblGrupoEmpresa,
        [] { return TPN_Consulta::EmpresaGrupo(QString(), false); },
        TCaixa { u"CADASTRO_GRUPO"_s, u"ID"_s, u"DESCRICAO"_s, QString() }, RelDinTpLkp_EmpresaGrupo);
}

int ChaveDoCombo(const TPNComboBox &pCombo)
{
    return pCombo.currentIndex() == pCombo.count() - 1 ? TCns_Requisicao::kSemFiltro : pCombo.currentIndex();
}

TCaixasConsulta *CaixasDaPesquisa(TPNForm &pTela, const TCaixas &pCaixas, TPNButtonEdit &pRequisicao)
{
    auto *caixas = new TCaixasConsulta(&pTela);
    Registrar(*caixas, pCaixas);
    pRequisicao.OnButtonClick = [&pTela, &pRequisicao](QObject *) {
        ExecutarProtegido(&pTela, [&pTela, &pRequisicao] {
            if (const int escolhida = TPN_ConsultaEspecifica::Requisicao(QString()); escolhida != 0) {
                pRequisicao.setText(QString::number(escolhida));
                MoverFocoAdiante(&pTela);
            }
        });
    };
    return caixas;
}

bool SoIdentificador(TCns_Requisicao &pConsulta, const TPNEdit &pRequisicao, const TPNEdit &pTarefa)
{
    if (const QString requisicao = pRequisicao.text().trimmed(); !requisicao.isEmpty())
        pConsulta.ID = requisicao.toInt();
    else if (const QString tarefa = pTarefa.text().trimmed(); !tarefa.isEmpty())
        pConsulta.TarefaId = tarefa.toInt();
    else
        return false;
    return true;
}

} // namespace TFiltrosRequisicao
