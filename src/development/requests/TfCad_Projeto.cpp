#include "development/requests/TfCad_Projeto.h"

#include "access/TPN_Mensagem.h"
#include "access/TPermissaoPadrao.h"
#include "core/TColorTypes.h"
#include "core/TExceptions.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"
#include "development/requests/TCad_Projeto.h"
#include "development/requests/TCns_EtapasAcompanhamento.h"
#include "development/requests/TCns_Projeto.h"
#include "development/requests/TGradeAcompanhamento.h"
#include "ui_vcl/grids/TGradeLista.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "widgets/TPNControles.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_Projeto> fCad_Projeto;

namespace {

// The search's status combo: "Aberto", "Finalizado", then "TODOS", which filters nothing.
constexpr int kStatusTodos = 2;

struct TCorStatus {
    QString Status;
    QString Legenda;
    TColor Cor;
};

// The tasks' rows by the text of their status, in the legend's order.
const QList<TCorStatus> &CoresStatus()
{
    static const QList<TCorStatus> cores {
        { u"Aguardando Análise"_s, u"Aguardando Analise"_s, 0xFFFFFF },
        { u"Análise Aprovada"_s, u"Analise Aprovada"_s, clMoneyGreen },
        { u"Análise Reprovada"_s, u"Análise Reprovada"_s, kCorClienteNegativado },
        { u"Aguardando Reanálise"_s, u"Aguardando Reanalise"_s, kCorAguardandoReanalise },
        { u"Aguardando Desenvolvimento"_s, u"Aguardando Desenvolvimento"_s, clSilver },
        { u"Em Desenvolvimento"_s, u"Em Desenvolvimento"_s, clGray },
        { u"Aguardando Teste"_s, u"Aguardando Teste"_s, kCorAguardandoTeste },
        { u"Em Teste"_s, u"Em Teste"_s, kCorEmTeste },
        { u"Aguardando Versão"_s, u"Aguardando Versão"_s, kCorAguardandoVersao },
        { u"Disponível"_s, u"Disponivel"_s, kCorDisponivel },
    };
    return cores;
}

QColor CorDaTarefa(const TGradeAcompanhamento::TLinha &pLinha)
{
    const QString status = pLinha.Texto(u"Status"_s);
    for (const TCorStatus &cor : CoresStatus())
        if (cor.Status == status)
            return ColorToQColor(cor.Cor);
    return QColor(Qt::white);
}

TItem LegendaTarefas()
{
    QList<TGradeLista::TCor> cores;
    for (const TCorStatus &cor : CoresStatus())
        cores.push_back({ ColorToQColor(cor.Cor), cor.Legenda });
    return TGradeLista::Legenda(cores);
}

} // namespace

TfCad_Projeto::TfCad_Projeto(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_Projeto"_s);
    SetCaption(u"Cadastro de Projetos"_s);
    FCadastro = TBaseSistema::Create<TCad_Projeto>(this);
    FConsulta = TBasePesquisa::Create<TCns_Projeto>(this);
    FConsultaDesenvolvimento = TBasePesquisa::Create<TCns_TarefaDesenvolvimento>(this);
    FCnsReqDesenvolvimento = TBasePesquisa::Create<TCns_ReqDesenvolvimentoAcompanhamento>(this);
    FCnsReqLogDesen = TBasePesquisa::Create<TCns_TarefaLogDesenvAcompanhamento>(this);
    FConsultaDesenvolvimento->ModoProjeto = true;
    FCnsReqDesenvolvimento->ModoProjeto = true;
    FCnsReqLogDesen->ModoProjeto = true;
    FGradeTarefas = new TGradeAcompanhamento(
        TGradeAcompanhamento::TDefinicao {
            .Tarefas = FConsultaDesenvolvimento,
            .Requisicoes = FCnsReqDesenvolvimento,
            .Historico = FCnsReqLogDesen,
            .Colunas = { { u"Assunto"_s, u"TarefaAssunto"_s }, { u"Sistema"_s, u"Sistema_Geral"_s },
                { u"Data Início"_s, u"DATA_INICIO"_s }, { u"Data Fim"_s, u"DATA_FIM"_s },
                { u"Desenvolvedor"_s, u"DESENVOLVEDOR"_s }, { u"Status"_s, u"Status"_s },
                { u"Versão"_s, u"Versao"_s } },
            .Agrupamento = true,
            .Pintura = CorDaTarefa,
        },
        this);
    CriarCadastro({
        .Registro = FCadastro,
        .Consulta = TConsultaCadastro::De(FConsulta),
        .Colunas = { { u"ID"_s, u"ID"_s }, { u"DESCRICAO"_s, u"Descricao"_s }, { u"STATUS"_s, u"Status"_s },
            { u"DATA_INI"_s, u"Data Início"_s }, { u"DATA_FIM"_s, u"Data Fim"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = Ed_ID,
        .FocoEdicao = DBEd_Descricao,
        .NomeExcluir = u"o Projeto"_s,
        .NomeCancelar = {},
        .PerguntaCancelar = u"Deseja realmente cancelar a inclusão ou as alterações nesse registro?"_s,
        .BotoesExtras = { Kit(Btn_Finalizar, u"Btn_Finalizar"_s).Texto(u"Finalizar"_s) },
        .PaginasExtras = { Pagina(TabSht_Tarefa, u"TabSht_Tarefa"_s, u"Tarefa"_s, Tarefas()) },
    });
    LigarCampos();
    TGradeLista::LegendaAbaixo(*this, TbSht_Consulta,
        TGradeLista::Legenda(
            { { QColor(Qt::white), u"Aberto"_s }, { ColorToQColor(clSkyBlue), u"Finalizado"_s } }));
    TPN_Botao::LigarClique(Btn_Finalizar, this, [this] { Btn_FinalizarClick(); });
    connect(PgCtrl_Cadastro, &QTabWidget::currentChanged, this, [this] {
        if (PgCtrl_Cadastro->currentWidget() != TabSht_Tarefa)
            return;
        try {
            AbrirTarefas();
        } catch (const std::exception &E) {
            TPN_Interface::ExceptionShow(this, E);
        }
    });
    AoMudarModo(false);
    fCad_Projeto = this;
}

TfCad_Projeto::~TfCad_Projeto()
{
    // The records close their data only when the widgets take their children down, after
    // this screen's own part is gone.
    PgCtrl_Cadastro->disconnect(this);
}

// ---- building ---------------------------------------------------------------------------------

TItem TfCad_Projeto::Filtros()
{
    return Grade {
        { u"ID"_s, u"Descricao"_s, u"Status"_s, Vazio().Ocupar(1, 2) },
        {
            Kit(Ed_ID, u"Ed_ID"_s).Com(SoDigitos),
            Kit(Ed_Descricao, u"Ed_Descricao"_s),
            Kit(CmbBox_Status, u"CmbBox_Status"_s).Itens({ u"Aberto"_s, u"Finalizado"_s, u"TODOS"_s }),
            BotaoPesquisar(),
            BotaoLimparPesquisa(),
        },
    };
}

TItem TfCad_Projeto::Principal()
{
    return Coluna {
        Formulario {
            { u"ID"_s, Kit(DBLbl_ID, u"DBLbl_ID"_s) },
            { u"Descricao"_s, Kit(DBEd_Descricao, u"DBEd_Descricao"_s) },
            { u"Data Inicio"_s, Kit(DBLbl_DataIni, u"DBLbl_DataIni"_s) },
            { u"Data Fim"_s, Kit(DBLbl_DataFim, u"DBLbl_DataFim"_s) },
            { u"Status"_s, Kit(DBLbl_Status, u"DBLbl_Status"_s) },
        },
        Estica(),
    };
}

TItem TfCad_Projeto::Tarefas()
{
    return Coluna {
        TItem(FGradeTarefas).Fator(1),
        Linha { LegendaTarefas(), Kit(Lbl_Percentual, u"Lbl_Percentual"_s) },
    };
}

void TfCad_Projeto::LigarCampos()
{
    TPN_Interface::SetField(FCadastro->DataSource(), { u"ID"_s }, DBLbl_ID);
    TPN_Interface::SetField(FCadastro->DataSource(), { u"DESCRICAO"_s }, DBEd_Descricao);
    TPN_Interface::SetField(FCadastro->DataSource(), { u"DATA_INI"_s }, DBLbl_DataIni);
    TPN_Interface::SetField(FCadastro->DataSource(), { u"DATA_FIM"_s }, DBLbl_DataFim);
    TPN_Interface::SetField(FCadastro->DataSource(), { u"STATUS"_s }, DBLbl_Status);
    TPN_Interface::SetDrawColumnCell(
        Grd_Grade, [this](QObject *, QStyleOptionViewItem &Option, const QModelIndex &Index) {
            const bool finalizado = TGradeLista::ValorDaLinha(Grd_Grade, Index, u"STATUS"_s)
                == QString::number(int(TProjetoStatus::TPrjSts_Finalizado));
            TGradeLista::Pintar(Option, finalizado ? ColorToQColor(clSkyBlue) : QColor(Qt::white));
        });
    Lbl_Percentual->hide();
}

// ---- steps of the frame -----------------------------------------------------------------------

void TfCad_Projeto::showEvent(QShowEvent *pEvento)
{
    CmbBox_Status->setCurrentIndex(kStatusTodos);
    TfCadastroPadrao::showEvent(pEvento);
}

void TfCad_Projeto::CopiarFiltros()
{
    if (!Ed_ID->text().isEmpty())
        FConsulta->FID = Ed_ID->text().toInt();
    if (!Ed_Descricao->text().isEmpty())
        FConsulta->FDescricao = Ed_Descricao->text();
    FConsulta->FStatus = quint8(CmbBox_Status->currentIndex());
}

void TfCad_Projeto::FiltrarPorId(const Variant &pId)
{
    FConsulta->FID = pId.AsInteger();
}

void TfCad_Projeto::LimparFiltros()
{
    TfCadastroPadrao::LimparFiltros();
    CmbBox_Status->setCurrentIndex(kStatusTodos);
}

void TfCad_Projeto::AntesDeEditar()
{
    if (FCadastro->Finalizado())
        throw TExceptionValidacao(u"Não é possivel Editar um Projeto Finalizado!"_s);
}

void TfCad_Projeto::AoMudarModo(bool pEditando)
{
    if (Btn_Finalizar)
        Btn_Finalizar->setEnabled(!pEditando);
}

void TfCad_Projeto::FalhaExclusao(const std::exception &E)
{
    TPN_Interface::ExceptionShow(this, E);
}

// ---- actions ----------------------------------------------------------------------------------

// Finishing writes the project, so it takes the right to edit it.
void TfCad_Projeto::Btn_FinalizarClick()
{
    if (EmEdicao() || !ConsultaTemLinha())
        return;
    const TField *status = Consulta().DtSet()->FindField(u"STATUS"_s);
    if (!status || status->AsInteger() != int(TProjetoStatus::TPrjSts_Aberto))
        return;
    if (!TPermissaoPadrao::Permite(this, TPermissaoTipo::TPrmssTp_Editar))
        return;
    Carregar(IdDaConsulta());
    // Finished meanwhile at another workstation: nothing to do.
    if (!FCadastro->Finalizar())
        return;
    TPN_Mensagem::Aviso(u"Projeto finalizado! "_s, this);
    AbrirComTitulos();
}

void TfCad_Projeto::AbrirTarefas()
{
    if (ConsultaTemLinha() && !EmEdicao()) {
        const int projeto = IdDaConsulta().AsInteger();
        FConsultaDesenvolvimento->FProjeto = projeto;
        FConsultaDesenvolvimento->Abrir();
        FCnsReqDesenvolvimento->FProjeto = projeto;
        FCnsReqDesenvolvimento->Abrir();
        FCnsReqLogDesen->FProjeto = projeto;
        FCnsReqLogDesen->Abrir();
        FGradeTarefas->Carregar();
        const TField *percentual = FConsultaDesenvolvimento->DtSet()->FindField(u"PERCENTUAL"_s);
        const bool temPercentual
            = percentual && !FConsultaDesenvolvimento->DtSet()->IsEmpty() && !percentual->IsNull();
        Lbl_Percentual->setText(temPercentual ? u"% Concluído: %1"_s.arg(percentual->AsString()) : QString());
        Lbl_Percentual->setVisible(temPercentual);
        return;
    }
    FConsultaDesenvolvimento->Fechar(true);
    FCnsReqDesenvolvimento->Fechar(true);
    FCnsReqLogDesen->Fechar(true);
    FGradeTarefas->Limpar();
    Lbl_Percentual->clear();
    Lbl_Percentual->hide();
}

void TfCad_Projeto::getRegistro(int pID, const Variant &)
{
    if (EmEdicao())
        throw TExceptionValidacao(
            u"Não é possível abrir este registro,\rpois já existe um registro sendo incluído ou editado."_s);
    BtBtn_LimparPesquisaClick();
    MostrarRegistro(Variant(pID));
}
