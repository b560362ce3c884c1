#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include "ui_vcl/toolkit/TPNDataLink.h"

#include "access/TPN_Mensagem.h"
#include "core/TExceptions.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseSistema.h"
#include "data/dataset/TDataSet.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

using namespace TPN_Layout;
using namespace TPNTeclado;

TfCadastroPadrao::TfCadastroPadrao(QWidget *pParent)
    : TPNForm(pParent)
{
    SetFormStyle(TFormStyle::fsMDIChild);
    SetKeyPreview(true);
}

// ---- building ---------------------------------------------------------------------------------

TItem TfCadastroPadrao::BotaoPesquisar()
{
    return Kit(BtBtn_Pesquisar, QStringLiteral("BtBtn_Pesquisar")).Texto(QStringLiteral("Pesquisar"));
}

TItem TfCadastroPadrao::BotaoLimparPesquisa()
{
    return Kit(BtBtn_LimparPesquisa, QStringLiteral("BtBtn_LimparPesquisa"))
        .Texto(QStringLiteral("Limpar Pesquisa [F4]"));
}

TItem TfCadastroPadrao::Barra()
{
    const QStringList &captions = FDefinicao.Captions;
    std::vector<TItem> botoes {
        Kit(Btn_Novo, QStringLiteral("Btn_Novo")).Texto(captions.value(0)),
        Kit(Btn_Editar, QStringLiteral("Btn_Editar")).Texto(captions.value(1)),
        Kit(Btn_Excluir, QStringLiteral("Btn_Excluir")).Texto(captions.value(2)),
        Kit(Btn_Gravar, QStringLiteral("Btn_Gravar")).Texto(captions.value(3)),
        Kit(Btn_Cancelar, QStringLiteral("Btn_Cancelar")).Texto(captions.value(4)),
    };
    botoes.insert(botoes.end(), FDefinicao.BotoesExtras.begin(), FDefinicao.BotoesExtras.end());
    botoes.push_back(Estica());
    return Kit<TPNPanel>(QStringLiteral("Pnl_Botoes")).Conteudo(Linha(std::move(botoes)));
}

TItem TfCadastroPadrao::Paginas()
{
    std::vector<TItem> paginas {
            Pagina(TbSht_Consulta, QStringLiteral("TbSht_Consulta"), QStringLiteral("Consulta"),
                Coluna {
                    FDefinicao.Filtros,
                    Kit(Grd_Grade, QStringLiteral("Grd_Grade"))
                        .Com([](TPNGrid &pGrade) {
                            pGrade.setEditTriggers(QAbstractItemView::NoEditTriggers);
                            pGrade.setSelectionBehavior(QAbstractItemView::SelectRows);
                            pGrade.setSelectionMode(QAbstractItemView::SingleSelection);
                        })
                        .Fator(1),
                }),
            Pagina(TbSht_Principal, QStringLiteral("TbSht_Principal"), QStringLiteral("Principal"),
                FDefinicao.Principal),
    };
    paginas.insert(paginas.end(), FDefinicao.PaginasExtras.begin(), FDefinicao.PaginasExtras.end());
    return Kit(PgCtrl_Cadastro, QStringLiteral("PgCtrl_Cadastro")).Paginas(paginas).Fator(1);
}

void TfCadastroPadrao::CriarCadastro(TDefinicao pDefinicao)
{
    FDefinicao = std::move(pDefinicao);
    TItem barra = Barra();
    TItem paginas = Paginas();
    Montar(this, FDefinicao.BarraEmbaixo ? Coluna { paginas, barra } : Coluna { barra, paginas });
    QStringList campos;
    QStringList titulos;
    for (const TColuna &coluna : FDefinicao.Colunas) {
        campos << coluna.Campo;
        titulos << (coluna.Titulo.isEmpty() ? coluna.Campo : coluna.Titulo);
    }
    TPN_Interface::SetField(FDefinicao.Consulta.DataSource, campos, Grd_Grade);
    if (TPNGridDataLink *ligacao = TPNGridDataLink::De(Grd_Grade))
        ligacao->TitulosAntesDosDados(titulos);
    LigarAcoes();
    ModoEdicao(false);
}

void TfCadastroPadrao::LigarAcoes()
{
    const std::pair<TPNButton *, void (TfCadastroPadrao::*)()> acoes[] = {
        { Btn_Novo, &TfCadastroPadrao::Btn_NovoClick },
        { Btn_Editar, &TfCadastroPadrao::Btn_EditarClick },
        { Btn_Excluir, &TfCadastroPadrao::Btn_ExcluirClick },
        { Btn_Gravar, &TfCadastroPadrao::Btn_GravarClick },
        { Btn_Cancelar, &TfCadastroPadrao::Btn_CancelarClick },
        { BtBtn_Pesquisar, &TfCadastroPadrao::BtBtn_PesquisarClick },
        { BtBtn_LimparPesquisa, &TfCadastroPadrao::BtBtn_LimparPesquisaClick },
    };
    for (const auto &[botao, acao] : acoes)
        if (botao)
            TPN_Botao::LigarClique(botao, this, [this, acao] { (this->*acao)(); });
    connect(PgCtrl_Cadastro, &QTabWidget::currentChanged, this, [this] {
        try {
            PgCtrl_CadastroChange();
        } catch (const std::exception &E) {
            TPN_Interface::ExceptionShow(this, E);
        }
    });
    connect(Grd_Grade, &QAbstractItemView::doubleClicked, this, [this] { Grd_GradeDblClick(); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    OnCloseQuery = [this](QObject *Sender, bool &CanClose) { FormCloseQuery(Sender, CanClose); };
}

void TfCadastroPadrao::SoDigitos(TPNEdit &pEdit)
{
    pEdit.OnKeyPress = [](QObject *Sender, QChar &Key) { TPN_Interface::KeyPressNumeric(Sender, Key); };
    SomenteDigitos(pEdit);
}

// ---- modes and loading ------------------------------------------------------------------------

void TfCadastroPadrao::HabilitarCamposDoRegistro(bool pEditando)
{
    // The page's group boxes belong to the record's form too.
    TPN_Interface::HabilitaCampos(TbSht_Principal, pEditando);
    for (TPNGroupBox *grupo : TbSht_Principal->findChildren<TPNGroupBox *>())
        TPN_Interface::HabilitaCampos(grupo, pEditando);
}

void TfCadastroPadrao::ModoEdicao(bool pEditando)
{
    FEditando = pEditando;
    Btn_Novo->setEnabled(!pEditando);
    Btn_Editar->setEnabled(!pEditando);
    Btn_Excluir->setEnabled(!pEditando);
    Btn_Gravar->setEnabled(pEditando);
    Btn_Cancelar->setEnabled(pEditando);
    HabilitarCamposDoRegistro(pEditando);
    PgCtrl_Cadastro->setTabEnabled(PgConsulta, !pEditando);
    PgCtrl_Cadastro->SetActivePageIndex(pEditando ? PgPrincipal : PgConsulta);
    AoMudarModo(pEditando);
    QWidget *foco = FDefinicao.FocoEdicao;
    if (pEditando && foco && foco->isEnabled())
        TPN_Interface::SetFocus(foco);
}

bool TfCadastroPadrao::Incluindo() const
{
    const TAbsDtSet &registro = *Registro()->DtSet();
    return registro.State() == dsInsert
        || (!registro.IsEmpty()
            && TRegStatus(registro.FieldByName(TDtSetTemp::RegSt).AsInteger()) == RegSt_Inserting);
}

bool TfCadastroPadrao::ConsultaTemLinha() const
{
    const TDataSet *consulta = Consulta().DtSet();
    return consulta && consulta->Active() && !consulta->IsEmpty();
}

Variant TfCadastroPadrao::IdDaConsulta() const
{
    return ConsultaTemLinha() ? Consulta().DtSet()->FieldByName(QStringLiteral("ID")).AsVariant()
                              : Variant::Null();
}

void TfCadastroPadrao::Carregar(const Variant &pId)
{
    Registro()->LoadFromDB({ pId });
}

void TfCadastroPadrao::MostrarPrincipal()
{
    if (PgCtrl_Cadastro->ActivePageIndex() == PgPrincipal)
        PgCtrl_CadastroChange();
    else
        PgCtrl_Cadastro->SetActivePageIndex(PgPrincipal);
}

void TfCadastroPadrao::ReabrirConsultaCom(const Variant &pId)
{
    Consulta().Fechar();
    FiltrarPorId(pId);
    AbrirComTitulos();
}

void TfCadastroPadrao::MostrarRegistro(const Variant &pId)
{
    ReabrirConsultaCom(pId);
    if (PgCtrl_Cadastro->ActivePageIndex() == PgPrincipal)
        Carregar(pId);
    else
        PgCtrl_Cadastro->SetActivePageIndex(PgPrincipal);
}

void TfCadastroPadrao::AbrirComTitulos()
{
    Consulta().Abrir();
    for (const TColuna &coluna : FDefinicao.Colunas)
        Consulta().DtSet()->FieldByName(coluna.Campo).SetDisplayLabel(coluna.Titulo);
}

// ---- events -----------------------------------------------------------------------------------

void TfCadastroPadrao::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    FormShow();
}

void TfCadastroPadrao::FormShow()
{
    ModoEdicao(false);
    if (FDefinicao.FocoConsulta)
        TPN_Interface::SetFocus(FDefinicao.FocoConsulta);
}

void TfCadastroPadrao::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == VK_F4 && BtBtn_LimparPesquisa && PgCtrl_Cadastro->ActivePageIndex() == PgConsulta) {
        BtBtn_LimparPesquisa->click();
        Key = 0;
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, Btn_Novo, Btn_Editar, Btn_Excluir, Btn_Gravar, Btn_Cancelar);
}

void TfCadastroPadrao::FormCloseQuery(QObject *, bool &CanClose)
{
    CanClose = !EmEdicao();
}

void TfCadastroPadrao::BtBtn_PesquisarClick()
{
    CopiarFiltros();
    AbrirComTitulos();
}

void TfCadastroPadrao::LimparFiltros()
{
    for (QWidget *filtro : TbSht_Consulta->findChildren<QWidget *>()) {
        if (auto *edit = qobject_cast<TPNEdit *>(filtro))
            edit->clear();
        else if (auto *rotulo = qobject_cast<TPNLabel *>(filtro))
            rotulo->clear();
        else if (auto *combo = qobject_cast<TPNComboBox *>(filtro))
            combo->setCurrentIndex(0);
    }
}

void TfCadastroPadrao::BtBtn_LimparPesquisaClick()
{
    LimparFiltros();
    if (FDefinicao.FocoConsulta)
        TPN_Interface::SetFocus(FDefinicao.FocoConsulta);
    Consulta().Fechar();
}

void TfCadastroPadrao::PgCtrl_CadastroChange()
{
    if (PgCtrl_Cadastro->ActivePageIndex() != PgPrincipal || !ConsultaTemLinha() || EmEdicao())
        return;
    Carregar(IdDaConsulta());
}

void TfCadastroPadrao::Grd_GradeDblClick()
{
    PgCtrl_Cadastro->SetActivePageIndex(PgPrincipal);
}

void TfCadastroPadrao::Btn_NovoClick()
{
    AntesDeIncluir();
    Registro()->Incluir();
    AposIncluir();
    ModoEdicao(true);
}

void TfCadastroPadrao::Btn_EditarClick()
{
    if (!ConsultaTemLinha()) {
        if (!FDefinicao.AvisoEditarSemRegistro.isEmpty())
            throw TExceptionValidacao(FDefinicao.AvisoEditarSemRegistro);
        return;
    }
    Carregar(IdDaConsulta());
    AntesDeEditar();
    Registro()->Editar();
    AposEditar();
    ModoEdicao(true);
}

void TfCadastroPadrao::Btn_ExcluirClick()
{
    if (!ConsultaTemLinha()) {
        if (!FDefinicao.AvisoExcluirSemRegistro.isEmpty())
            throw TExceptionValidacao(FDefinicao.AvisoExcluirSemRegistro);
        return;
    }
    MostrarPrincipal();
    AntesDeExcluir();
    if (!ConfirmarExclusao())
        return;
    try {
        ExcluirRegistro();
    } catch (const std::exception &E) {
        Registro()->Cancelar();
        FalhaExclusao(E);
    }
    Consulta().Fechar();
    PgCtrl_Cadastro->SetActivePageIndex(PgConsulta);
}

void TfCadastroPadrao::ExcluirRegistro()
{
    Registro()->Excluir();
    Registro()->SendToDB();
}

void TfCadastroPadrao::GravarRegistro()
{
    Registro()->Gravar();
    Registro()->SendToDB();
}

// Whatever raises before the list is reopened leaves the screen editing.
void TfCadastroPadrao::Btn_GravarClick()
{
    ValidarGravacao();
    GravarRegistro();
    AposGravar(Registro()->Campo(QStringLiteral("ID"))->AsVariant());
    ModoEdicao(false);
}

void TfCadastroPadrao::FalhaExclusao(const std::exception &)
{
    const QString aviso = FDefinicao.AvisoExclusao.isEmpty()
        ? QStringLiteral("Não foi possivel excluir ") + FDefinicao.NomeExcluir
        : FDefinicao.AvisoExclusao;
    TPN_Mensagem::Aviso(aviso, this);
}

bool TfCadastroPadrao::ConfirmarExclusao()
{
    if (!FDefinicao.PerguntaExcluir.isEmpty())
        return TPN_Mensagem::Confirmacao(FDefinicao.PerguntaExcluir);
    return TPN_Mensagem::Confirmacao(TConfirmacaoMsg::CnfrmcMsgExcluir, FDefinicao.NomeExcluir);
}

bool TfCadastroPadrao::ConfirmarCancelamento()
{
    if (!FDefinicao.PerguntaCancelar.isEmpty())
        return TPN_Mensagem::Confirmacao(FDefinicao.PerguntaCancelar, FDefinicao.CancelarPadraoSim);
    return TPN_Mensagem::Confirmacao(
        TConfirmacaoMsg::CnfrmcMsgCancelar, FDefinicao.NomeCancelar, FDefinicao.CancelarPadraoSim);
}

void TfCadastroPadrao::Btn_CancelarClick()
{
    if (!ConfirmarCancelamento())
        return;
    Registro()->Cancelar();
    ModoEdicao(false);
    AposCancelar();
}
