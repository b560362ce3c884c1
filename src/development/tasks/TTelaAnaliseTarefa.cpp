#include "development/tasks/TTelaAnaliseTarefa.h"

#include "core/TTarefaTipo.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "development/tasks/TListaPaineis.h"
#include "development/tasks/TOtr_AnaliseTarefa.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "widgets/TPNControles.h"

#include <QFormLayout>

using namespace Qt::StringLiterals;

namespace TTelaAnaliseTarefa {

const QStringList &Dificuldades()
{
    static const QStringList dificuldades { u"1"_s, u"3"_s, u"5"_s, u"8"_s, u"13"_s, u"21"_s, u"34"_s };
    return dificuldades;
}

int Inteiro(const TField &pCampo)
{
    return pCampo.IsNull() ? 0 : pCampo.AsInteger();
}

TPN_Layout::TItem CodigoENome(TPN_Layout::TKit<TPNLabel> pCodigo, TPN_Layout::TKit<TPNLabel> pNome)
{
    return TPN_Layout::Linha { pCodigo, pNome.Fator(1) };
}

void Ligar(TAbsDtSrc *pOrigem, std::initializer_list<std::pair<QWidget *, const char *>> pCampos)
{
    for (const auto &[controle, campo] : pCampos)
        TPN_Interface::SetField(pOrigem, { QString::fromLatin1(campo) }, controle);
}

TPN_Layout::TItem CodigoComNome(
    TPNButtonEdit *&pEdit, const QString &pNome, TPNLabel *&pRotulo, const QString &pNomeRotulo)
{
    return TPN_Layout::Linha { TPN_Layout::Kit(pEdit, pNome).Com([](TPNButtonEdit &pCodigo) {
                                  pCodigo.setFixedWidth(80);
                                  SomenteDigitos(pCodigo);
                              }),
        TPN_Layout::Kit(pRotulo, pNomeRotulo).Fator(1) };
}

TPN_Layout::TKit<TPNLabel> Dado(const char *pNome, TAbsDtSrc *pOrigem, const char *pCampo)
{
    return TPN_Layout::Kit<TPNLabel>(QString::fromLatin1(pNome)).Com([pOrigem, pCampo](TPNLabel &pRotulo) {
        TPN_Interface::SetField(pOrigem, { QString::fromLatin1(pCampo) }, &pRotulo);
    });
}

TPN_Layout::TItem GrupoTarefa(const TCabecalhoTarefa &pCampos, const TFabricaItem &pCodigoVersao,
    const QString &pRotuloAoLadoDoTipo, const TFabricaItem &pAoLadoDoTipo,
    const std::function<std::vector<std::vector<TPN_Layout::TItem>>()> &pMaisLinhas)
{
    using TPN_Layout::Kit;
    std::vector<std::vector<TPN_Layout::TItem>> linhas;
    linhas.push_back(
        { u"ID"_s, Kit(pCampos.Id, u"DBLbl_ID"_s), u"Status"_s, Kit(pCampos.Status, u"DBLbl_Status"_s) });
    linhas.push_back({ u"Usuario"_s,
        CodigoENome(Kit(pCampos.CodUsuario, u"DBLbl_CodUsuario"_s), Kit(pCampos.Usuario, u"DBLbl_Usuario"_s)),
        u"Assunto"_s, Kit(pCampos.Assunto, u"DBLbl_Assunto"_s) });
    linhas.push_back({ u"Cliente"_s,
        CodigoENome(Kit(pCampos.CodCliente, u"DBLbl_CodCliente"_s), Kit(pCampos.Cliente, u"DBLbl_Cliente"_s)),
        u"Sistema"_s,
        CodigoENome(
            Kit(pCampos.CodSistema, u"DBLbl_CodSistema"_s), Kit(pCampos.Sistema, u"DBLbl_Sistema"_s)) });
    TPN_Layout::TItem codigoVersao = pCodigoVersao();
    linhas.push_back(
        { u"Versão"_s, TPN_Layout::Linha { codigoVersao, Kit(pCampos.Versao, u"DBLbl_Versao"_s).Fator(1) },
            u"Dt Entrega"_s, Kit(pCampos.DataEntrega, u"DBLbl_DataEntrega"_s) });
    TPN_Layout::TItem tipo = Kit(pCampos.Tipo, u"DBCmb_Tipo"_s).Itens(TTarefaTipo::Textos());
    linhas.push_back({ u"Tipo"_s, tipo, pRotuloAoLadoDoTipo, pAoLadoDoTipo() });
    if (pMaisLinhas)
        for (std::vector<TPN_Layout::TItem> &linha : pMaisLinhas())
            linhas.push_back(std::move(linha));
    return Kit<TPNGroupBox>(u"GrpBx_Tarefa"_s)
        .Titulo(u"Tarefa"_s)
        .Conteudo(TPN_Layout::Grade(std::move(linhas)));
}

void LigarCabecalho(TAbsDtSrc *pTarefa, const TCabecalhoTarefa &pCampos, QWidget *pCodigoVersao)
{
    Ligar(pTarefa,
        {
            { pCampos.Id, "ID" },
            { pCampos.CodUsuario, "FK_USUARIO" },
            { pCampos.Usuario, "LKP_USUARIO" },
            { pCampos.CodCliente, "FK_CADASTRO" },
            { pCampos.Cliente, "LKP_CADASTRO" },
            { pCodigoVersao, "FK_VERSAO" },
            { pCampos.Versao, "LKP_DESCRICAO_VERSAO" },
            { pCampos.Tipo, "TIPO" },
            { pCampos.Status, "STATUS" },
            { pCampos.Assunto, "ASSUNTO" },
            { pCampos.CodSistema, "FK_SISTEMA" },
            { pCampos.Sistema, "LKP_SISTEMA" },
            { pCampos.DataEntrega, "DATA_ENTREGA" },
        });
}

void Reexibir(std::initializer_list<QWidget *> pControles)
{
    for (QWidget *controle : pControles)
        if (TPNFieldDataLink *link = TPNFieldDataLink::De(controle))
            link->Refresh();
}

void MostrarHistorico(TPNScrollBox &pLista, TDataSet &pItens)
{
    MostrarLinhas(pLista, pItens, u"Pnl_Historico"_s,
        [](TPNPanel &pPainel, QFormLayout &pCampos, const TDataSet &pLinha) {
            pCampos.addRow(u"Status"_s, RotuloDoCampo(pPainel, pLinha, u"STATUS"_s));
            pCampos.addRow(u"Solicitado por"_s, RotuloDoCampo(pPainel, pLinha, u"SOLICITADOR"_s));
            pCampos.addRow(QString(), RotuloDoCampo(pPainel, pLinha, u"DATA_SOLICITACAO"_s));
            pCampos.addRow(u"Analisado por"_s, RotuloDoCampo(pPainel, pLinha, u"ANALISTA"_s));
            pCampos.addRow(QString(), RotuloDoCampo(pPainel, pLinha, u"DATA_ANALISE"_s));
            auto *texto = new TPNMemo(&pPainel);
            texto->setObjectName(u"Mmo_SolicitacaoAnalise"_s);
            texto->setReadOnly(true);
            texto->setPlainText(pLinha.FieldByName(u"SOLICITACAO_ANALISE"_s).AsString());
            pCampos.addRow(texto);
        });
}

void PreencherDesenvolvedores(TPNComboBox &pCombo, int pEquipe)
{
    pCombo.clear();
    for (const TOtr_AnaliseTarefa::TDesenvolvedor &dev : TOtr_AnaliseTarefa::Desenvolvedores(pEquipe))
        pCombo.addItem(dev.Nome, dev.ID);
    pCombo.setCurrentIndex(-1);
}

} // namespace TTelaAnaliseTarefa
