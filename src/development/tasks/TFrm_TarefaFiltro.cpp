#include "development/tasks/TFrm_TarefaFiltro.h"

#include "core/Rtl_DateTime.h"
#include "core/TDadosGerais.h"
#include "core/TTarefaStatus.h"
#include "core/TTipoComumEnums.h"
#include "data/dataset/TDataSet.h"
#include "development/tasks/TCns_Tarefa.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "reports/TCaixasConsulta.h"
#include "ui_vcl/toolkit/TLarguraMascara.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"
#include "widgets/TPNForm.h"
#include "widgets/TPNTeclado.h"

#include <QKeyEvent>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

namespace {

// The shared comparison texts, by their filter value; the bar offers two of them.
const QStringList &TextosComparacao()
{
    static const QStringList textos { u"Maior"_s, u"Maior Ou Igual"_s, u"Igual"_s, u"Menor Ou Igual"_s,
        u"Menor"_s, u"Diferente"_s };
    return textos;
}

constexpr TNumericoFiltro kComparacoes[] = { TNumericoFiltro::Igual, TNumericoFiltro::Diferente };
constexpr int kStatusRepasse[]
    = { TTarefaStatus::TrfSts_AnaliseAprovada, TTarefaStatus::TrfSts_AguardandoDesenvolvimento };

const QString kDataVazia = u"/  /"_s;

int Codigo(const TPNEdit *pEdit)
{
    return TCaixasConsulta::Chave(static_cast<const TPNButtonEdit *>(pEdit));
}

} // namespace

TFrm_TarefaFiltro::TFrm_TarefaFiltro(TVariante pVariante, TPNForm *pTela, QWidget *pParent)
    : TPNFrame(pParent)
    , FVariante(pVariante)
    , FTela(pTela)
{
    setObjectName(u"Frm_TarefaFiltro"_s);
    const bool analise = pVariante == TVariante::Analise;
    auto codigo = [](TPNButtonEdit *&pEdit, const QString &pNome) {
        return Kit(pEdit, pNome).Com([](TPNButtonEdit &pCodigo) { pCodigo.setFixedWidth(80); });
    };
    auto descricao = [](TPNLabel *&pRotulo, const QString &pNome) { return Kit(pRotulo, pNome).Fator(1); };
    // The description right beside its code, across the rest of the row, so that the system's
    // comparison widens its own row only.
    auto codigoEDescricao = [&](TPNButtonEdit *&pEdit, const QString &pNome, TPNLabel *&pRotulo, const QString &pNomeRotulo) {
        return TItem(Linha { codigo(pEdit, pNome), descricao(pRotulo, pNomeRotulo) }).Ocupar(1, 2);
    };
    Montar(this,
        Coluna {
            Grade {
                { Kit(Lbl_ID, u"Lbl_ID"_s).Texto(analise ? u"Cod. Tarefa"_s : u"ID"_s),
                    Kit(Ed_ID, u"Ed_ID"_s).Com([](TPNEdit &pEdit) {
                        pEdit.setFixedWidth(80);
                        SomenteDigitos(pEdit);
                    }),
                    Vazio() },
                { u"Assunto"_s,
                    Kit(Ed_Assunto, u"Ed_Assunto"_s)
                        .Com([](TPNEdit &pEdit) { MaiusculasAoDigitar(pEdit); })
                        .Ocupar(1, 2) },
                { u"Usuario"_s, codigoEDescricao(BtnEd_Usuario, u"BtnEd_Usuario"_s, Lbl_Usuario, u"Lbl_Usuario"_s) },
                { u"Cliente"_s, codigoEDescricao(BtnEd_Cliente, u"BtnEd_Cliente"_s, Lbl_Cliente, u"Lbl_Cliente"_s) },
                { u"Versão"_s, codigoEDescricao(BtnEd_Versao, u"BtnEd_Versao"_s, Lbl_Versao, u"Lbl_Versao"_s) },
                { u"Projeto"_s, codigoEDescricao(BtnEd_Projeto, u"BtnEd_Projeto"_s, Lbl_Projeto, u"Lbl_Projeto"_s) },
                // The comparison stands beside the code it compares.
                { u"Sistema"_s,
                    Linha { codigo(BtnEd_Sistema, u"BtnEd_Sistema"_s),
                        analise ? TItem(Kit(Cmb_Comparacao, u"Cmb_Comparacao"_s).Com([](TPNComboBox &pLista) {
                            for (TNumericoFiltro valor : kComparacoes)
                                pLista.addItem(TextosComparacao().at(int(valor)), int(valor));
                            pLista.setCurrentIndex(0);
                        }))
                                : TItem(),
                        descricao(Lbl_Sistema, u"Lbl_Sistema"_s) }
                        .Ocupar(1, 2) },
                { u"Equipe"_s, codigoEDescricao(BtnEd_Equipe, u"BtnEd_Equipe"_s, Lbl_Equipe, u"Lbl_Equipe"_s) },
                { analise ? TItem(u"Data Solicitação"_s) : TItem(u"Status"_s),
                    analise ? TItem(
                        Kit(MEd_DataSolicitacao, u"MEd_DataSolicitacao"_s).Com([](TPNMaskEdit &pData) {
                            pData.AplicarMascara(u"!99/99/9999;1; "_s);
                            pData.setFixedWidth(std::max(80, LarguraDoValorMascarado(pData)));
                            pData.OnExit = [](QObject *Sender) { TPN_Interface::ExitDateValid(Sender); };
                        }))
                            : TItem(Kit(Cmb_Status, u"Cmb_Status"_s).Com([](TPNComboBox &pLista) {
                                  pLista.addItems({ u"Análise Aprovada"_s, u"Aguardando Desenvolvimento"_s });
                                  pLista.setCurrentIndex(0);
                              })),
                    Vazio() },
            },
            Linha {
                Kit(Btn_Pesquisar, u"Btn_Pesquisar"_s).Texto(u"Pesquisar"_s),
                Kit(Btn_Limpar, u"Btn_Limpar"_s).Texto(u"Limpar Pesquisa [F4]"_s),
                Estica(),
            },
        });
    FCaixas = new TCaixasConsulta(FTela);
    FCaixas->setParent(this);
    RegistrarCaixas();
    TPN_Botao::LigarClique(Btn_Pesquisar, this, [this] { Btn_PesquisarClick(); });
    TPN_Botao::LigarClique(Btn_Limpar, this, [this] { Btn_LimparClick(); });
    for (QWidget *controle : findChildren<QWidget *>())
        controle->installEventFilter(this);
}

QString TFrm_TarefaFiltro::CondicaoEquipe() const
{
    QString condicao = u"exists (select PEU.ID from PROG_EQUIPE_USUARIO PEU where PEU.FK_EQUIPE = PE.ID and "
                       "PEU.FK_USUARIO = %1)"_s.arg(TDadosGerais::getInstance().UsuarioAtual().ID);
    if (FVariante == TVariante::Analise)
        condicao += u" and PE.STATUS = 0"_s;
    return condicao;
}

void TFrm_TarefaFiltro::RegistrarCaixas()
{
    using TCaixa = TCaixasConsulta::TDescricao;
    FCaixas->Registrar(
        BtnEd_Usuario, Lbl_Usuario, [] { return TPN_Consulta::UsuarioFuncionario(QString()); },
        TCaixa { u"SYS_USUARIO Usu left join CADASTRO Cad on Cad.ID = Usu.FK_FUNCIONARIO"_s, u"Usu.ID"_s,
            u"Usu.NOME"_s, u"Cad.CHK_FUNCIONARIO = 'S' and Usu.STATUS = 0"_s });
    FCaixas->Registrar(
        BtnEd_Cliente, Lbl_Cliente, [] { return TPN_Consulta::Cliente(u"CHK_SISTEMAS = 'S'"_s, true); },
        TCaixa { u"CADASTRO"_s, u"ID"_s, u"FANTASIA"_s, u"CHK_CLIENTE = 'S' and CHK_SISTEMAS = 'S'"_s });
    FCaixas->Registrar(
        BtnEd_Versao, Lbl_Versao, [] { return TPN_ConsultaEspecifica::Versao(QString(), QString()); },
        TCaixa { u"VERSAO"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    FCaixas->Registrar(
        BtnEd_Projeto, Lbl_Projeto, [] { return TPN_ConsultaEspecifica::Projeto(QString(), QString()); },
        TCaixa { u"PROJETO"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    FCaixas->Registrar(
        BtnEd_Sistema, Lbl_Sistema, [] { return TPN_ConsultaEspecifica::Sistema(QString(), QString()); },
        TCaixa { u"SISTEMA"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    FCaixas->Registrar(
        BtnEd_Equipe, Lbl_Equipe,
        [] {
            return TPN_ConsultaEspecifica::Equipe(TDadosGerais::getInstance().UsuarioAtual().ID, QString());
        },
        TCaixa { u"PROG_EQUIPE PE"_s, u"PE.ID"_s, u"PE.DESCRICAO"_s, QString() });
    FCaixas->DefinirCondicao(BtnEd_Equipe, [this] { return CondicaoEquipe(); });
    using enum TRelDinamicoTipoLkp;
    const std::pair<TPNLabel *, TPNButtonEdit *> ligacoes[]
        = { { Lbl_Usuario, BtnEd_Usuario }, { Lbl_Cliente, BtnEd_Cliente }, { Lbl_Versao, BtnEd_Versao },
              { Lbl_Projeto, BtnEd_Projeto }, { Lbl_Sistema, BtnEd_Sistema }, { Lbl_Equipe, BtnEd_Equipe } };
    const TRelDinamicoTipoLkp tipos[] = { RelDinTpLkp_Usuario, RelDinTpLkp_Cliente, RelDinTpLkp_Versao,
        RelDinTpLkp_Projeto, RelDinTpLkp_Sistema, RelDinTpLkp_Equipe };
    for (int i = 0; i < 6; ++i)
        TPN_Interface::setLink(ligacoes[i].first, ligacoes[i].second, tipos[i]);
}

bool TFrm_TarefaFiltro::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(pEvento)->key() == Qt::Key_F4
        && static_cast<QKeyEvent *>(pEvento)->modifiers() == Qt::NoModifier) {
        ExecutarProtegido(this, [this] { Btn_LimparClick(); });
        return true;
    }
    return TPNFrame::eventFilter(pObjeto, pEvento);
}

int TFrm_TarefaFiltro::StatusEscolhido() const
{
    return Cmb_Status ? kStatusRepasse[qMax(0, Cmb_Status->currentIndex())] : TCns_Tarefa::kSemFiltro;
}

void TFrm_TarefaFiltro::Btn_PesquisarClick()
{
    if (!FConsulta)
        return;
    TCns_Tarefa &consulta = *FConsulta;
    if (!Ed_ID->text().trimmed().isEmpty())
        consulta.ID = Ed_ID->text().trimmed().toInt();
    if (!Ed_Assunto->text().trimmed().isEmpty())
        consulta.Assunto = Ed_Assunto->text();
    const std::pair<TPNButtonEdit *, int *> codigos[]
        = { { BtnEd_Usuario, &consulta.Usuario }, { BtnEd_Cliente, &consulta.Cadastro },
              { BtnEd_Versao, &consulta.Versao }, { BtnEd_Projeto, &consulta.Projeto },
              { BtnEd_Sistema, &consulta.Sistema }, { BtnEd_Equipe, &consulta.Equipe } };
    for (const auto &[edit, filtro] : codigos)
        if (const int chave = Codigo(edit); chave != 0)
            *filtro = chave;
    if (MEd_DataSolicitacao) {
        const QString data = MEd_DataSolicitacao->TextoMascarado().trimmed();
        if (!data.isEmpty() && data != kDataVazia)
            consulta.DataSolicitacao = Rtl::StrToDate(data);
    }
    // The comparison only means something with a system code.
    if (Cmb_Comparacao && consulta.Sistema != 0)
        consulta.SistemaTipo = static_cast<TNumericoFiltro>(Cmb_Comparacao->currentData().toInt());
    if (OnPesquisar)
        OnPesquisar(consulta);
}

void TFrm_TarefaFiltro::Btn_LimparClick()
{
    Ed_ID->clear();
    Ed_Assunto->clear();
    FCaixas->Limpar();
    if (Cmb_Comparacao)
        Cmb_Comparacao->setCurrentIndex(0);
    if (Cmb_Status)
        Cmb_Status->setCurrentIndex(0);
    if (MEd_DataSolicitacao)
        MEd_DataSolicitacao->clear();
    TPN_Interface::SetFocus(Ed_ID);
    if (FConsulta)
        FConsulta->Fechar(true);
    if (OnLimpar)
        OnLimpar();
}
