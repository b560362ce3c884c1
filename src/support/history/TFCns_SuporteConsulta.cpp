#include "support/history/TFCns_SuporteConsulta.h"

#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "support/desk/TTagsSuporte.h"
#include "support/history/TCns_SuporteConsulta.h"
#include "support/history/TDadosSuporte.h"
#include "support/tickets/TCad_NovoSuporte.h"
#include "support/tickets/TCad_NovoSuporteAtendimento.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;
using namespace TPNTeclado;

namespace {

bool EmEdicao(const TBaseSistema &pRegistro)
{
    const TAbsDtSet *linhas = pRegistro.DtSet();
    return linhas && (linhas->State() == dsEdit || linhas->State() == dsInsert);
}

bool EmBranco(const TField &pCampo)
{
    return pCampo.IsNull() || pCampo.AsString().trimmed().isEmpty();
}

} // namespace

TFCns_SuporteConsulta::TFCns_SuporteConsulta(QWidget *pParent)
    : TPNForm(pParent)
{
    setObjectName(u"FCns_SuporteConsulta"_s);
    SetCaption(u"Consulta de Suportes"_s);
    SetKeyPreview(true);
    SetPosition(TPosition::poMainFormCenter);
    FConsultaPrincipal = TBasePesquisa::Create<TCns_SuporteConsulta>(this);
    Dados = new TDadosSuporte(
        *this, { .Contato = false, .Contatado = false, .Finalizar = true, .Horario = true });
    TPN_Layout::Montar(this,
        Coluna {
            Kit(PgCtrl_Consulta, u"PgCtrl_Consulta"_s)
                .Paginas({
                    Pagina(TabSht_Pesquisa, u"TabSht_Pesquisa"_s, u"Pesquisa"_s,
                        Coluna {
                            Linha { u"Pesquisar"_s, Kit(Edt_Consulta, u"Edt_Consulta"_s).Fator(1) },
                            Kit(DBCtrl_Consulta, u"DBCtrl_Consulta"_s)
                                .Com(TPNGrid::SomenteLeitura)
                                .Fator(1),
                        }),
                    Pagina(TabSht_Dados, u"TabSht_Dados"_s, u"Dados"_s, Coluna { TItem(Dados).Fator(1) }),
                })
                .Fator(1),
        });
    resize(1000, 680);
    MaiusculasAoDigitar(*Edt_Consulta);
    const QList<TPNGridColuna> colunas { { u"ASSUNTO"_s, u"Assunto"_s },
        { u"INFORMACAO"_s, u"Problema/Análise"_s }, { u"TAG"_s, u"Tag"_s },
        { u"PROTOCOLO"_s, u"Protocolo"_s }, { u"LKP_EMPRESA"_s, u"Cliente"_s },
        { u"DATA_INICIAL"_s, u"Data"_s } };
    QStringList campos;
    for (const TPNGridColuna &coluna : colunas)
        campos << coluna.FieldName;
    TPNGridDataLink::Ligar(DBCtrl_Consulta, FConsultaPrincipal->DataSource(), campos)
        ->DefinirColunas(colunas);
    connect(DBCtrl_Consulta, &QAbstractItemView::doubleClicked, this, [this] {
        if (!FConsultaPrincipal->DtSet()->IsEmpty())
            PgCtrl_Consulta->setCurrentWidget(TabSht_Dados);
    });
    connect(PgCtrl_Consulta, &QTabWidget::currentChanged, this,
        [this] { ExecutarProtegido(this, [this] { PgCtrl_ConsultaChange(); }); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    TPN_Interface::SetupInterface(this);
}

TFCns_SuporteConsulta::~TFCns_SuporteConsulta() = default;

void TFCns_SuporteConsulta::Abrir(QWidget *pDono, TSuporteTipo pTipo)
{
    const std::unique_ptr<TFCns_SuporteConsulta> tela(new TFCns_SuporteConsulta(pDono));
    tela->TipoSuporte = pTipo;
    tela->ShowModal([&tela] { tela->Dados->AtualizaCaption(); });
}

void TFCns_SuporteConsulta::Btn_PesquisarClick()
{
    FConsultaPrincipal->Descricao = Edt_Consulta->text();
    FConsultaPrincipal->Protocolo = Edt_Consulta->text();
    FConsultaPrincipal->TipoSuporte = TipoSuporte;
    FConsultaPrincipal->Abrir();
}

void TFCns_SuporteConsulta::PgCtrl_ConsultaChange()
{
    if (Dados->CarregarLinha(*FConsultaPrincipal))
        Dados->AtualizaCorTipoAtendimento();
}

void TFCns_SuporteConsulta::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == VK_RETURN && focusWidget() == Edt_Consulta) {
        Key = 0;
        ExecutarProtegido(this, [this] { Btn_PesquisarClick(); });
        return;
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, false);
}

// ---- one ticket, and finishing a paused one ---------------------------------------------------

TFCns_SuporteHistorico::TFCns_SuporteHistorico(QWidget *pParent)
    : TFCns_SuporteConsulta(pParent)
{
    setObjectName(u"FCns_SuporteHistorico"_s);
    TPN_Botao::LigarClique(Dados->Btn_Finalizar, this, [this] { Btn_FinalizarClick(); });
    // The window's own close box is refused while a paused ticket waits to be finished; the
    // close key ends the attendance first (FormKeyDown).
    OnCloseQuery = [this](QObject *, bool &CanClose) {
        CanClose = !(isFinalizandoPausado && EmEdicao(Dados->Cadastro()));
    };
}

void TFCns_SuporteHistorico::LoadHistorico(int FSuporteID)
{
    PgCtrl_Consulta->setTabVisible(PgCtrl_Consulta->indexOf(TabSht_Pesquisa), false);
    PgCtrl_Consulta->setCurrentWidget(TabSht_Dados);
    Dados->CarregarSuporte(FSuporteID);
    Dados->AtualizaCaption();
    isFinalizandoPausado = false;
}

void TFCns_SuporteHistorico::AbrirDadosSupPausado(int pSuporteID)
{
    const Variant pausado
        = TBaseDadosPadrao::BD()->GetLookup(Variant(pSuporteID), u"ID"_s, u"NEW_SUPORTE"_s, u"ID"_s,
            u"STATUS = "_s + QString::number(int(TNovoSuporteStatus::NvSupSt_Aguardando)), nullptr, false);
    if (pausado.IsNullOrEmpty())
        throw TExceptionValidacao(u"Este suporte ja foi finalizado!"_s);
    TCad_NovoSuporte &cadastro = Dados->Cadastro();
    TCad_NovoSuporteAtendimento &atendimento = Dados->CadastroAtendimento();
    cadastro.InformacoesTecnico();
    PgCtrl_Consulta->setCurrentWidget(TabSht_Dados);
    Dados->PgCtrl_Informacoes->setCurrentWidget(Dados->TabSht_Atendimento);
    cadastro.Editar();
    atendimento.Incluir();
    atendimento.Gravar();
    cadastro.Gravar();
    cadastro.SendToDB();
    Dados->CarregarSuporte(pSuporteID);
    cadastro.Editar();
    atendimento.Editar();
    HabilitaFinalizacao();
    isFinalizandoPausado = true;
}

void TFCns_SuporteHistorico::HabilitaFinalizacao()
{
    Dados->Btn_Finalizar->setVisible(true);
    Dados->HabilitaAnalise(true);
}

void TFCns_SuporteHistorico::ValidarFinalizacao()
{
    TCad_NovoSuporte &cadastro = Dados->Cadastro();
    const std::pair<const char *, const char *> obrigatorios[] = {
        { "ASSUNTO", "o campo assunto deve ser preenchido!" },
        { "PROBLEMA", "o campo problema deve ser preenchido!" },
        { "CONTATO", "o campo contato deve ser preenchido!" },
        { "ACESSO_REMOTO", "o campo Acesso Remoto deve ser preenchido!" },
    };
    for (const auto &[campo, mensagem] : obrigatorios)
        if (EmBranco(*cadastro.Campo(QString::fromLatin1(campo))))
            throw TExceptionValidacao(QString::fromUtf8(mensagem));
    if (Dados->Mult_Tags->Count() == 0)
        throw TExceptionValidacao(u"o campo TAG deve ser preenchido!"_s);
    if (EmBranco(*Dados->CadastroAtendimento().Campo(u"SOLUCAO"_s)))
        throw TExceptionValidacao(u"o campo análise deve ser preenchido!"_s);
}

// One server time ends the attendance and the ticket.
void TFCns_SuporteHistorico::Btn_FinalizarClick()
{
    ValidarFinalizacao();
    TCad_NovoSuporte &cadastro = Dados->Cadastro();
    TCad_NovoSuporteAtendimento &atendimento = Dados->CadastroAtendimento();
    const TDateTime agora = TBaseDadosPadrao::BD()->GetDateTime();
    atendimento.Campo(u"DATA_FINAL"_s)->SetAsDateTime(agora);
    atendimento.Gravar();
    cadastro.Campo(u"STATUS"_s)->SetAsInteger(int(TNovoSuporteStatus::NvSupSt_Finalizado));
    cadastro.Campo(u"DATA_FINAL"_s)->SetAsDateTime(agora);
    cadastro.Campo(u"TAG"_s)->SetAsString(TTagsSuporte::Texto(*Dados->Mult_Tags));
    cadastro.PreencherTempo();
    cadastro.Gravar();
    try {
        cadastro.SendToDB();
    } catch (...) {
        cadastro.Editar();
        atendimento.Editar();
        throw;
    }
    isFinalizandoPausado = false;
    Close();
}

void TFCns_SuporteHistorico::AbandonarFinalizacao()
{
    TCad_NovoSuporte &cadastro = Dados->Cadastro();
    TCad_NovoSuporteAtendimento &atendimento = Dados->CadastroAtendimento();
    const TDateTime agora = TBaseDadosPadrao::BD()->GetDateTime();
    atendimento.Cancelar();
    cadastro.Cancelar();
    cadastro.Editar();
    atendimento.Editar();
    atendimento.Campo(u"DATA_FINAL"_s)->SetAsDateTime(agora);
    atendimento.Gravar();
    cadastro.PreencherTempo();
    cadastro.Gravar();
    cadastro.SendToDB();
    isFinalizandoPausado = false;
}

void TFCns_SuporteHistorico::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == VK_F10 && isFinalizandoPausado) {
        Key = 0;
        // A pending edit reaches its field before the checks.
        Dados->Btn_Finalizar->setFocus();
        ExecutarProtegido(this, [this] { Btn_FinalizarClick(); });
        return;
    }
    if (Key == VK_ESCAPE && isFinalizandoPausado) {
        bool abandonou = false;
        ExecutarProtegido(this, [this, &abandonou] {
            AbandonarFinalizacao();
            abandonou = true;
        });
        if (!abandonou) {
            Key = 0;
            return;
        }
    }
    TFCns_SuporteConsulta::FormKeyDown(Sender, Key, Shift);
}
