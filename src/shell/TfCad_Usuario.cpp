#include "shell/TfCad_Usuario.h"

#include "access/TCad_Usuario.h"
#include "access/TOtr_Usuario.h"
#include "access/TPN_Mensagem.h"
#include "access/TRegraSenha.h"
#include "core/Rtl_Ansi.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TDataSet.h"
#include "lookup/TPN_ConsultaComum.h"
#include "platform/widgets/TPNControles.h"
#include "platform/widgets/TPNTeclado.h"
#include "ui/vcl/toolkit/TPN_Botao.h"
#include "ui/vcl/toolkit/TPN_Interface.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRandomGenerator>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace TPNTeclado;

QPointer<TfCad_Usuario> fCad_Usuario;

namespace {

enum TPagina : int { PgConsulta = 0, PgPrincipal = 1 };

void Maiusculas(TPNEdit *pEdit)
{
    pEdit->OnKeyPress = [](QObject *, QChar &Key) { Key = Key.toUpper(); };
}

void Numerico(TPNEdit *pEdit)
{
    pEdit->OnKeyPress = [](QObject *Sender, QChar &Key) { TPN_Interface::KeyPressNumeric(Sender, Key); };
}

int Numero(const TPNEdit *pEdit)
{
    return pEdit->text().trimmed().toInt();
}

} // namespace

TfCad_Usuario::TfCad_Usuario(QWidget *pParent)
    : TPNForm(pParent)
{
    setObjectName(u"fCad_Usuario"_s);
    SetCaption(u"Cadastro de Usuário"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    SetKeyPreview(true);
    FCns_Usuario = TBaseConsulta::Create<TCns_Usuario>(this);
    FCad_Usuario = TBaseSistema::Create<TCad_Usuario>(this);
    CriarControles();
    LigarCampos();
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    OnCloseQuery = [this](QObject *Sender, bool &CanClose) { FormCloseQuery(Sender, CanClose); };
    ModoEdicao(false);
    fCad_Usuario = this;
}

TfCad_Usuario::~TfCad_Usuario() = default;

// ---- building ---------------------------------------------------------------------------------

void TfCad_Usuario::CriarControles()
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(CriarBotoes());
    PgCtrl_Cadastro = Criar<TPNPageControl>(u"PgCtrl_Cadastro"_s);
    layout->addWidget(PgCtrl_Cadastro, 1);
    CriarPaginaConsulta();
    CriarPaginaPrincipal();
    connect(PgCtrl_Cadastro, &QTabWidget::currentChanged, this, [this] {
        try {
            PgCtrl_CadastroChange();
        } catch (const std::exception &E) {
            TPN_Interface::ExceptionShow(this, E);
        }
    });
    connect(Grd_Grade, &QAbstractItemView::doubleClicked, this, [this] { Grd_GradeDblClick(); });
    connect(Ed_Confirmacao, &QLineEdit::editingFinished, this, [this] { Ed_ConfirmacaoExit(); });
    connect(Ed_GrupoEmpresa, &QLineEdit::editingFinished, this, [this] { Ed_GrupoEmpresaExit(); });
    connect(Ed_Funcionario, &QLineEdit::editingFinished, this, [this] { Ed_FuncionarioExit(); });
}

QWidget *TfCad_Usuario::CriarBotoes()
{
    auto *barra = Criar<TPNPanel>(u"Pnl_Botoes"_s);
    auto *botoes = new QHBoxLayout(barra);
    const std::tuple<TPNButton **, const char *, const char *, void (TfCad_Usuario::*)()> definicoes[] = {
        { &Btn_Novo, "Btn_Novo", "Novo [F2]", &TfCad_Usuario::Btn_NovoClick },
        { &Btn_Editar, "Btn_Editar", "Editar [F3]", &TfCad_Usuario::Btn_EditarClick },
        { &Btn_Excluir, "Btn_Excluir", "Excluir", &TfCad_Usuario::Btn_ExcluirClick },
        { &Btn_Gravar, "Btn_Gravar", "Gravar [F10]", &TfCad_Usuario::Btn_GravarClick },
        { &Btn_Cancelar, "Btn_Cancelar", "Cancelar [F9]", &TfCad_Usuario::Btn_CancelarClick },
    };
    for (const auto &[botao, nome, texto, acao] : definicoes) {
        *botao = Criar<TPNButton>(QString::fromLatin1(nome), barra);
        (*botao)->setText(QString::fromUtf8(texto));
        botoes->addWidget(*botao);
        TPN_Botao::LigarClique(*botao, this, [this, acao] { (this->*acao)(); });
    }
    botoes->addStretch();
    return barra;
}

void TfCad_Usuario::CriarPaginaConsulta()
{
    TbSht_Consulta = Criar<TPNTabSheet>(u"TbSht_Consulta"_s, PgCtrl_Cadastro);
    PgCtrl_Cadastro->AddPage(TbSht_Consulta, u"Consulta"_s);
    auto *layout = new QVBoxLayout(TbSht_Consulta);
    auto *filtros = new QGridLayout;
    const auto rotulo = [this](const QString &pTexto) { return new QLabel(pTexto, TbSht_Consulta); };
    Ed_Codigo = Criar<TPNEdit>(u"Ed_Codigo"_s, TbSht_Consulta);
    CmbBox_Tipo = Criar<TPNComboBox>(u"CmbBox_Tipo"_s, TbSht_Consulta);
    CmbBox_Tipo->addItems({ u"Funcionário"_s, u"Contabilidade"_s, u"Grupo de Empresas"_s, u"Todos"_s });
    Ed_Nome = Criar<TPNEdit>(u"Ed_Nome"_s, TbSht_Consulta);
    Ed_GrupoEmpresa = Criar<TPNEdit>(u"Ed_GrupoEmpresa"_s, TbSht_Consulta);
    Lbl_GrupoEmpresa = Criar<TPNLabel>(u"Lbl_GrupoEmpresa"_s, TbSht_Consulta);
    Ed_Funcionario = Criar<TPNEdit>(u"Ed_Funcionario"_s, TbSht_Consulta);
    Lbl_Funcionario = Criar<TPNLabel>(u"Lbl_Funcionario"_s, TbSht_Consulta);
    CmbBox_Status = Criar<TPNComboBox>(u"CmbBox_Status"_s, TbSht_Consulta);
    CmbBox_Status->addItems({ u"Ativo"_s, u"Inativo"_s, u"Todos"_s });
    BtBtn_Pesquisar = Criar<TPNButton>(u"BtBtn_Pesquisar"_s, TbSht_Consulta);
    BtBtn_Pesquisar->setText(u"Pesquisar"_s);
    BtBtn_LimparPesquisa = Criar<TPNButton>(u"BtBtn_LimparPesquisa"_s, TbSht_Consulta);
    BtBtn_LimparPesquisa->setText(u"Limpar Pesquisa [F4]"_s);
    filtros->addWidget(rotulo(u"Código"_s), 0, 0);
    filtros->addWidget(Ed_Codigo, 1, 0);
    filtros->addWidget(rotulo(u"Tipo"_s), 0, 1);
    filtros->addWidget(CmbBox_Tipo, 1, 1);
    filtros->addWidget(rotulo(u"Nome"_s), 0, 2);
    filtros->addWidget(Ed_Nome, 1, 2);
    filtros->addWidget(rotulo(u"Status"_s), 0, 3);
    filtros->addWidget(CmbBox_Status, 1, 3);
    filtros->addWidget(rotulo(u"Grupo Empresa"_s), 2, 0);
    filtros->addWidget(Ed_GrupoEmpresa, 3, 0);
    filtros->addWidget(Lbl_GrupoEmpresa, 3, 1);
    filtros->addWidget(rotulo(u"Funcionário/Contabilidade"_s), 2, 2);
    filtros->addWidget(Ed_Funcionario, 3, 2);
    filtros->addWidget(Lbl_Funcionario, 3, 3);
    filtros->addWidget(BtBtn_Pesquisar, 1, 4);
    filtros->addWidget(BtBtn_LimparPesquisa, 3, 4);
    layout->addLayout(filtros);
    for (TPNEdit *edit : { Ed_Codigo, Ed_GrupoEmpresa, Ed_Funcionario })
        Numerico(edit);
    Maiusculas(Ed_Nome);
    TPN_Botao::LigarClique(BtBtn_Pesquisar, this, [this] { BtBtn_PesquisarClick(); });
    TPN_Botao::LigarClique(BtBtn_LimparPesquisa, this, [this] { BtBtn_LimparPesquisaClick(); });
    Grd_Grade = Criar<TPNGrid>(u"Grd_Grade"_s, TbSht_Consulta);
    Grd_Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grd_Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grd_Grade->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(Grd_Grade, 1);
}

void TfCad_Usuario::CriarPaginaPrincipal()
{
    TbSht_Principal = Criar<TPNTabSheet>(u"TbSht_Principal"_s, PgCtrl_Cadastro);
    PgCtrl_Cadastro->AddPage(TbSht_Principal, u"Principal"_s);
    auto *layout = new QVBoxLayout(TbSht_Principal);
    auto *campos = new QFormLayout;
    DBLbl_Codigo = Criar<TPNLabel>(u"DBLbl_Codigo"_s, TbSht_Principal);
    DBEd_Nome = Criar<TPNEdit>(u"DBEd_Nome"_s, TbSht_Principal);
    Ed_Senha = Criar<TPNEdit>(u"Ed_Senha"_s, TbSht_Principal);
    Ed_Confirmacao = Criar<TPNEdit>(u"Ed_Confirmacao"_s, TbSht_Principal);
    DBEd_Funcionario = Criar<TPNEdit>(u"DBEd_Funcionario"_s, TbSht_Principal);
    DBLbl_Funcionario = Criar<TPNLabel>(u"DBLbl_Funcionario"_s, TbSht_Principal);
    DBCmbBox_Tipo = Criar<TPNComboBox>(u"DBCmbBox_Tipo"_s, TbSht_Principal);
    DBCmbBox_Tipo->addItems(TextosTipoUsuario());
    DBEd_GrupoEmpresas = Criar<TPNEdit>(u"DBEd_GrupoEmpresas"_s, TbSht_Principal);
    DBLbl_GrupoEmpresas = Criar<TPNLabel>(u"DBLbl_GrupoEmpresas"_s, TbSht_Principal);
    DBCmbBox_Status = Criar<TPNComboBox>(u"DBCmbBox_Status"_s, TbSht_Principal);
    DBCmbBox_Status->addItems(TextosStatusUsuario());
    DBLbl_CadStatus = Criar<TPNLabel>(u"DBLbl_CadStatus"_s, TbSht_Principal);
    Btn_ResetarSenha = Criar<TPNButton>(u"Btn_ResetarSenha"_s, TbSht_Principal);
    Btn_ResetarSenha->setText(u"Resetar Senha"_s);
    TPN_Botao::LigarClique(Btn_ResetarSenha, this, [this] { Btn_ResetarSenhaClick(); });
    const auto linha = [this](QWidget *pEsquerda, QWidget *pDireita) {
        auto *caixa = new QHBoxLayout;
        caixa->addWidget(pEsquerda);
        caixa->addWidget(pDireita, 1);
        return caixa;
    };
    campos->addRow(u"Código"_s, DBLbl_Codigo);
    campos->addRow(u"Nome"_s, DBEd_Nome);
    campos->addRow(u"Senha"_s, Ed_Senha);
    campos->addRow(u"Confirmação"_s, Ed_Confirmacao);
    campos->addRow(u"Funcionário/Contabilidade"_s, linha(DBEd_Funcionario, DBLbl_Funcionario));
    campos->addRow(u"Tipo"_s, DBCmbBox_Tipo);
    campos->addRow(u"Grupo de Empresas"_s, linha(DBEd_GrupoEmpresas, DBLbl_GrupoEmpresas));
    campos->addRow(u"Status"_s, linha(DBCmbBox_Status, DBLbl_CadStatus));
    layout->addLayout(campos);
    layout->addWidget(Btn_ResetarSenha, 0, Qt::AlignLeft);
    layout->addStretch();
    for (TPNEdit *edit : { DBEd_Nome, Ed_Senha, Ed_Confirmacao })
        Maiusculas(edit);
    for (TPNEdit *edit : { Ed_Senha, Ed_Confirmacao })
        edit->setEchoMode(QLineEdit::Password);
    for (TPNEdit *edit : { DBEd_Funcionario, DBEd_GrupoEmpresas })
        Numerico(edit);
}

void TfCad_Usuario::LigarCampos()
{
    TPN_Interface::SetField(FCns_Usuario->DataSource(), { u"ID"_s, u"NOME"_s, u"REFERENCIA"_s }, Grd_Grade);
    const std::pair<const char *, QObject *> ligacoes[] = {
        { "ID", DBLbl_Codigo },
        { "NOME", DBEd_Nome },
        { "FK_FUNCIONARIO", DBEd_Funcionario },
        { "LKP_FUNCIONARIO", DBLbl_Funcionario },
        { "TIPO", DBCmbBox_Tipo },
        { "FK_CADASTRO_GRUPO", DBEd_GrupoEmpresas },
        { "Descricao", DBLbl_GrupoEmpresas },
        { "STATUS", DBCmbBox_Status },
        { "CAD_STATUS", DBLbl_CadStatus },
    };
    for (const auto &[campo, controle] : ligacoes)
        TPN_Interface::SetField(FCad_Usuario->DataSource(), { QString::fromLatin1(campo) }, controle);
}

// A button's action shows its own errors and leaves the screen as the failure left it.
// ---- modes and loading ------------------------------------------------------------------------

// A save that failed leaves the row posted but not written: the screen stays in editing.
bool TfCad_Usuario::EmEdicao() const
{
    return Btn_Gravar->isEnabled();
}

bool TfCad_Usuario::Incluindo() const
{
    const TAbsDtSet &usuario = *FCad_Usuario->DtSet();
    return usuario.State() == dsInsert
        || (!usuario.IsEmpty()
            && TRegStatus(usuario.FieldByName(TDtSetTemp::RegSt).AsInteger()) == RegSt_Inserting);
}

void TfCad_Usuario::ModoEdicao(bool pEditando)
{
    Btn_Novo->setEnabled(!pEditando);
    Btn_Editar->setEnabled(!pEditando);
    Btn_Excluir->setEnabled(!pEditando);
    Btn_Gravar->setEnabled(pEditando);
    Btn_Cancelar->setEnabled(pEditando);
    TPN_Interface::HabilitaCampos(TbSht_Principal, pEditando);
    // The reset button lies on the record page but works only outside editing.
    Btn_ResetarSenha->setEnabled(!pEditando);
    const bool incluindo = pEditando && Incluindo();
    Ed_Senha->setEnabled(incluindo);
    Ed_Confirmacao->setEnabled(incluindo);
    PgCtrl_Cadastro->setTabEnabled(PgConsulta, !pEditando);
    PgCtrl_Cadastro->SetActivePageIndex(pEditando ? PgPrincipal : PgConsulta);
    if (pEditando && DBEd_Nome->isEnabled())
        TPN_Interface::SetFocus(DBEd_Nome);
}

bool TfCad_Usuario::ConsultaTemLinha() const
{
    return FCns_Usuario->GetID() != 0;
}

void TfCad_Usuario::CarregarUsuario(const Variant &pId)
{
    FCad_Usuario->LoadFromDB({ pId });
}

void TfCad_Usuario::MostrarPrincipal()
{
    if (PgCtrl_Cadastro->ActivePageIndex() == PgPrincipal)
        PgCtrl_CadastroChange();
    else
        PgCtrl_Cadastro->SetActivePageIndex(PgPrincipal);
}

// ---- events -----------------------------------------------------------------------------------

void TfCad_Usuario::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    FormShow();
}

void TfCad_Usuario::FormShow()
{
    ModoEdicao(false);
    TPN_Interface::SetFocus(Ed_Codigo);
}

void TfCad_Usuario::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == VK_F4 && PgCtrl_Cadastro->ActivePageIndex() == PgConsulta) {
        BtBtn_LimparPesquisa->click();
        Key = 0;
    }
    if (Key == VK_F5 && ConsultarCodigo(focusWidget()))
        Key = 0;
    TPN_Interface::KeyDown(Sender, Key, Shift, Btn_Novo, Btn_Editar, Btn_Excluir, Btn_Gravar, Btn_Cancelar);
}

// F5 in a code edit opens its lookup; a chosen key goes into the edit and the focus moves on.
bool TfCad_Usuario::ConsultarCodigo(QWidget *pEdit)
{
    int chave = 0;
    if (pEdit == Ed_Funcionario || pEdit == DBEd_Funcionario)
        chave = TPN_ConsultaComum::FuncionarioContabilidade(u"Consulta de Funcionario/Contabilidade"_s,
            u"((Cad.CHK_FUNCIONARIO = 'S') or  (Cad.CHK_CONTABILIDADE = 'S'))"_s);
    else if (pEdit == DBEd_GrupoEmpresas)
        chave = TPN_ConsultaComum::EmpresasGrupo();
    else
        return false;
    if (chave != 0) {
        TPN_Interface::SetValue(pEdit, chave);
        if (pEdit == Ed_Funcionario)
            Ed_FuncionarioExit();
        MoverFocoAdiante(this);
    }
    return true;
}

void TfCad_Usuario::FormCloseQuery(QObject *, bool &CanClose)
{
    CanClose = !EmEdicao();
}

void TfCad_Usuario::getRegistro(int pID, const Variant &)
{
    if (EmEdicao())
        throw TExceptionValidacao(
            u"Não é possivel abrir este usuário,\rpois já existe um cadastro de usuário sendo incluido ou editado"_s);
    FCns_Usuario->Fechar();
    FCns_Usuario->FID = pID;
    FCns_Usuario->Abrir();
    if (PgCtrl_Cadastro->ActivePageIndex() == PgPrincipal)
        CarregarUsuario(Variant(pID));
    else
        PgCtrl_Cadastro->SetActivePageIndex(PgPrincipal);
}

void TfCad_Usuario::BtBtn_PesquisarClick()
{
    if (!Ed_Codigo->text().trimmed().isEmpty())
        FCns_Usuario->FID = Numero(Ed_Codigo);
    if (!Ed_Nome->text().trimmed().isEmpty())
        FCns_Usuario->FNome = Ed_Nome->text().trimmed();
    FCns_Usuario->FReferencia = CmbBox_Tipo->currentIndex();
    if (!Ed_GrupoEmpresa->text().trimmed().isEmpty())
        FCns_Usuario->FEmpresa_Grupo = Numero(Ed_GrupoEmpresa);
    if (!Ed_Funcionario->text().trimmed().isEmpty())
        FCns_Usuario->FFuncionario = Numero(Ed_Funcionario);
    FCns_Usuario->FStatus = CmbBox_Status->currentIndex();
    FCns_Usuario->Abrir();
    const std::pair<const char *, const char *> titulos[]
        = { { "ID", "Código" }, { "NOME", "Nome" }, { "REFERENCIA", "Referência" } };
    for (const auto &[campo, titulo] : titulos)
        FCns_Usuario->DtSet()
            ->FieldByName(QString::fromLatin1(campo))
            .SetDisplayLabel(QString::fromUtf8(titulo));
}

void TfCad_Usuario::BtBtn_LimparPesquisaClick()
{
    for (TPNEdit *edit : { Ed_Codigo, Ed_Nome, Ed_GrupoEmpresa, Ed_Funcionario })
        edit->clear();
    Lbl_GrupoEmpresa->clear();
    Lbl_Funcionario->clear();
    CmbBox_Tipo->setCurrentIndex(0);
    CmbBox_Status->setCurrentIndex(0);
    TPN_Interface::SetFocus(Ed_Codigo);
    FCns_Usuario->Fechar();
}

void TfCad_Usuario::ProcurarCodigo(
    TPNEdit *pEdit, TPNLabel *pRotulo, const QString &pTabela, const QString &pCampo)
{
    if (pEdit->text().trimmed().isEmpty()) {
        pRotulo->clear();
        return;
    }
    const Variant texto = TBaseDadosPadrao::BD()->GetLookup(Variant(Numero(pEdit)), u"ID"_s, pTabela, pCampo);
    if (texto.IsNullOrEmpty()) {
        pRotulo->clear();
        pEdit->clear();
    } else {
        pRotulo->setText(texto.AsString());
    }
}

void TfCad_Usuario::Ed_GrupoEmpresaExit()
{
    ProcurarCodigo(Ed_GrupoEmpresa, Lbl_GrupoEmpresa, u"CADASTRO_GRUPO"_s, u"DESCRICAO"_s);
}

void TfCad_Usuario::Ed_FuncionarioExit()
{
    ProcurarCodigo(Ed_Funcionario, Lbl_Funcionario, u"CADASTRO"_s, u"RAZAO_SOCIAL"_s);
}

void TfCad_Usuario::PgCtrl_CadastroChange()
{
    if (PgCtrl_Cadastro->ActivePageIndex() != PgPrincipal || !ConsultaTemLinha() || EmEdicao())
        return;
    CarregarUsuario(Variant(FCns_Usuario->GetID()));
}

void TfCad_Usuario::Grd_GradeDblClick()
{
    PgCtrl_Cadastro->SetActivePageIndex(PgPrincipal);
}

void TfCad_Usuario::Ed_ConfirmacaoExit()
{
    if (!Ed_Confirmacao->isEnabled() || Ed_Confirmacao->text() == Ed_Senha->text())
        return;
    TPN_Mensagem::Aviso(u"A Senha de Confimação é diferente da Senha"_s, this);
    TPN_Interface::SetFocus(Ed_Senha);
}

void TfCad_Usuario::Btn_NovoClick()
{
    FCad_Usuario->Incluir();
    ModoEdicao(true);
    Ed_Senha->clear();
    Ed_Confirmacao->clear();
}

void TfCad_Usuario::Btn_EditarClick()
{
    if (!ConsultaTemLinha())
        return;
    CarregarUsuario(Variant(FCns_Usuario->GetID()));
    FCad_Usuario->Editar();
    ModoEdicao(true);
}

void TfCad_Usuario::Btn_ExcluirClick()
{
    if (!ConsultaTemLinha())
        return;
    MostrarPrincipal();
    if (!TPN_Mensagem::Confirmacao(TConfirmacaoMsg::CnfrmcMsgExcluir, u"o Usuario"_s))
        return;
    try {
        FCad_Usuario->Excluir();
        FCad_Usuario->SendToDB();
    } catch (const std::exception &) {
        FCad_Usuario->Cancelar();
        TPN_Mensagem::Aviso(u"Não foi possivel excluir o Usuario"_s, this);
    }
    FCns_Usuario->Fechar();
    PgCtrl_Cadastro->SetActivePageIndex(PgConsulta);
}

void TfCad_Usuario::ValidarSenhaNova()
{
    TRegraSenha::Validar(
        Ed_Senha->text(), Ed_Confirmacao->text(), TTextosSenha::Cadastro, [this](TFalhaSenha pFalha) {
            if (pFalha == TFalhaSenha::Confirmacao)
                TPN_DataBase::FocarCampo(*FCad_Usuario->Campo(u"NEW_SENHA"_s));
            else
                TPN_Interface::SetFocus(Ed_Senha);
        });
    FCad_Usuario->Campo(u"NEW_SENHA"_s)->SetText(Ed_Senha->text());
}

void TfCad_Usuario::Btn_GravarClick()
{
    if (Incluindo())
        ValidarSenhaNova();
    FCad_Usuario->Gravar();
    FCad_Usuario->SendToDB();
    const Variant id = FCad_Usuario->Campo(u"ID"_s)->AsVariant();
    FCns_Usuario->Fechar();
    FCns_Usuario->FID = id.AsInteger();
    FCns_Usuario->Abrir();
    ModoEdicao(false);
}

void TfCad_Usuario::Btn_CancelarClick()
{
    if (!TPN_Mensagem::Confirmacao(TConfirmacaoMsg::CnfrmcMsgCancelar, u"do Usuario"_s))
        return;
    FCad_Usuario->Cancelar();
    ModoEdicao(false);
}

QString TfCad_Usuario::GerarSenhaReset()
{
    // No 0/O or 1/I: the administrator reads it out to the user.
    static const QString alfabeto = u"ABCDEFGHJKLMNPQRSTUVWXYZ23456789"_s;
    QString senha;
    do {
        senha.clear();
        for (int i = 0; i < 12; ++i)
            senha += alfabeto.at(int(QRandomGenerator::system()->bounded(quint32(alfabeto.size()))));
    } while (TRegraSenha::Verificar(senha, senha) != TFalhaSenha::Nenhuma);
    return senha;
}

void TfCad_Usuario::Btn_ResetarSenhaClick()
{
    if (TDadosGerais::getInstance().UsuarioAtual().Tipo != TUsuarioTipo::UsTp_Administrador)
        throw TExceptionValidacao(u"Acesso restrito !"_s);
    if (FCad_Usuario->DtSet()->IsEmpty())
        return;
    const QString senha = GerarSenhaReset();
    FCad_Usuario->Editar();
    try {
        FCad_Usuario->Campo(u"NEW_SENHA"_s)->SetText(senha);
        FCad_Usuario->Gravar();
        FCad_Usuario->SendToDB();
    } catch (...) {
        FCad_Usuario->Cancelar();
        throw;
    }
    FUltimaSenhaReset = senha;
    TPN_Mensagem::Aviso(u"Senha resetada com sucesso!\rNova senha: "_s + senha
            + u"\rInforme-a ao usuário: ela não será exibida novamente."_s,
        this);
}
