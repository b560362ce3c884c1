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
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TDataSet.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaComum.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_Usuario> fCad_Usuario;

namespace {

void Maiusculas(TPNEdit &pEdit)
{
    pEdit.OnKeyPress = [](QObject *, QChar &Key) { Key = Key.toUpper(); };
}

void Senha(TPNEdit &pEdit)
{
    Maiusculas(pEdit);
    pEdit.setEchoMode(QLineEdit::Password);
}

void Numerico(TPNEdit &pEdit)
{
    pEdit.OnKeyPress = [](QObject *Sender, QChar &Key) { TPN_Interface::KeyPressNumeric(Sender, Key); };
}

int Numero(const TPNEdit *pEdit)
{
    return pEdit->text().trimmed().toInt();
}

} // namespace

TfCad_Usuario::TfCad_Usuario(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_Usuario"_s);
    SetCaption(u"Cadastro de Usuário"_s);
    FCns_Usuario = TBaseConsulta::Create<TCns_Usuario>(this);
    FCad_Usuario = TBaseSistema::Create<TCad_Usuario>(this);
    CriarCadastro({
        .Registro = FCad_Usuario,
        .Consulta = TConsultaCadastro::De(FCns_Usuario),
        .Colunas
        = { { u"ID"_s, u"Código"_s }, { u"NOME"_s, u"Nome"_s }, { u"REFERENCIA"_s, u"Referência"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = Ed_Codigo,
        .FocoEdicao = DBEd_Nome,
        .NomeExcluir = u"o Usuario"_s,
        .NomeCancelar = u"do Usuario"_s,
    });
    LigarCampos();
    LigarCodigosDaConsulta();
    fCad_Usuario = this;
}

TfCad_Usuario::~TfCad_Usuario() = default;

// ---- building ---------------------------------------------------------------------------------

TItem TfCad_Usuario::Filtros()
{
    return Grade {
        { u"Código"_s, u"Tipo"_s, u"Nome"_s, u"Status"_s, Vazio() },
        {
            Kit(Ed_Codigo, u"Ed_Codigo"_s).Com(Numerico),
            Kit(CmbBox_Tipo, u"CmbBox_Tipo"_s)
                .Itens({ u"Funcionário"_s, u"Contabilidade"_s, u"Grupo de Empresas"_s, u"Todos"_s }),
            Kit(Ed_Nome, u"Ed_Nome"_s).Com(Maiusculas),
            Kit(CmbBox_Status, u"CmbBox_Status"_s).Itens({ u"Ativo"_s, u"Inativo"_s, u"Todos"_s }),
            BotaoPesquisar(),
        },
        {
            Kit(Lbl_TituloGrupoEmpresa, u"Lbl_TituloGrupoEmpresa"_s).Texto(u"Grupo Empresa"_s),
            Vazio(),
            Kit(Lbl_TituloFuncionario, u"Lbl_TituloFuncionario"_s).Texto(u"Funcionário/Contabilidade"_s),
            Vazio().Ocupar(1, 2),
        },
        {
            Kit(Ed_GrupoEmpresa, u"Ed_GrupoEmpresa"_s).Com(Numerico),
            Kit(Lbl_GrupoEmpresa, u"Lbl_GrupoEmpresa"_s),
            Kit(Ed_Funcionario, u"Ed_Funcionario"_s).Com(Numerico),
            Kit(Lbl_Funcionario, u"Lbl_Funcionario"_s),
            BotaoLimparPesquisa(),
        },
    };
}

TItem TfCad_Usuario::Principal()
{
    return Coluna {
        Formulario {
            { u"Código"_s, Kit(DBLbl_Codigo, u"DBLbl_Codigo"_s) },
            { u"Nome"_s, Kit(DBEd_Nome, u"DBEd_Nome"_s).Com(Maiusculas) },
            { u"Senha"_s, Kit(Ed_Senha, u"Ed_Senha"_s).Com(Senha) },
            { u"Confirmação"_s, Kit(Ed_Confirmacao, u"Ed_Confirmacao"_s).Com(Senha) },
            { u"Funcionário/Contabilidade"_s,
                Linha {
                    Kit(DBEd_Funcionario, u"DBEd_Funcionario"_s).Com(Numerico),
                    Kit(DBLbl_Funcionario, u"DBLbl_Funcionario"_s).Fator(1),
                } },
            { u"Tipo"_s, Kit(DBCmbBox_Tipo, u"DBCmbBox_Tipo"_s).Itens(TextosTipoUsuario()) },
            { u"Grupo de Empresas"_s,
                Linha {
                    Kit(DBEd_GrupoEmpresas, u"DBEd_GrupoEmpresas"_s).Com(Numerico),
                    Kit(DBLbl_GrupoEmpresas, u"DBLbl_GrupoEmpresas"_s).Fator(1),
                } },
            { u"Status"_s,
                Linha {
                    Kit(DBCmbBox_Status, u"DBCmbBox_Status"_s).Itens(TextosStatusUsuario()),
                    Kit(DBLbl_CadStatus, u"DBLbl_CadStatus"_s).Fator(1),
                } },
        },
        Kit(Btn_ResetarSenha, u"Btn_ResetarSenha"_s).Texto(u"Resetar Senha"_s).Alinhar(Qt::AlignLeft),
        Estica(),
    };
}

void TfCad_Usuario::LigarCampos()
{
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
    TPN_Botao::LigarClique(Btn_ResetarSenha, this, [this] { Btn_ResetarSenhaClick(); });
    connect(Ed_Confirmacao, &QLineEdit::editingFinished, this, [this] { Ed_ConfirmacaoExit(); });
    connect(Ed_GrupoEmpresa, &QLineEdit::editingFinished, this, [this] { Ed_GrupoEmpresaExit(); });
    connect(Ed_Funcionario, &QLineEdit::editingFinished, this, [this] { Ed_FuncionarioExit(); });
}

// The search page's code edits: their lookup buttons and the record links beside their titles.
void TfCad_Usuario::LigarCodigosDaConsulta()
{
    for (TPNButtonEdit *edit : { Ed_GrupoEmpresa, Ed_Funcionario })
        edit->OnButtonClick = [this](QObject *Sender) {
            try {
                ConsultarCodigo(static_cast<QWidget *>(Sender));
            } catch (const std::exception &E) {
                TPN_Interface::ExceptionShow(this, E);
            }
        };
    TPN_Interface::setLink(
        Lbl_TituloGrupoEmpresa, Ed_GrupoEmpresa, TRelDinamicoTipoLkp::RelDinTpLkp_EmpresaGrupo);
    TPN_Interface::setLink(
        Lbl_TituloFuncionario, Ed_Funcionario, TRelDinamicoTipoLkp::RelDinTpLkp_Funcionario);
}

// ---- the steps the frame leaves to the screen ---------------------------------------------------

void TfCad_Usuario::AoMudarModo(bool pEditando)
{
    // The reset button lies on the record page but works only outside editing.
    Btn_ResetarSenha->setEnabled(!pEditando);
    const bool incluindo = pEditando && Incluindo();
    // A saved user's password is never typed here: the closed boxes point at the way there is.
    const QString dica = incluindo ? QString()
                                   : u"A senha de um usuário já gravado não é digitada aqui: o administrador "
                                     "gera uma nova com \"Resetar Senha\"."_s;
    for (TPNEdit *senha : { Ed_Senha, Ed_Confirmacao }) {
        senha->setEnabled(incluindo);
        senha->setToolTip(dica);
    }
}

// F5 in a code edit opens its lookup before the frame's keys.
void TfCad_Usuario::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == TPNTeclado::VK_F5 && ConsultarCodigo(focusWidget()))
        Key = 0;
    TfCadastroPadrao::FormKeyDown(Sender, Key, Shift);
}

// A chosen key goes into the edit and the focus moves on.
bool TfCad_Usuario::ConsultarCodigo(QWidget *pEdit)
{
    int chave = 0;
    if (pEdit == Ed_Funcionario || pEdit == DBEd_Funcionario)
        chave = TPN_ConsultaComum::FuncionarioContabilidade(u"Consulta de Funcionario/Contabilidade"_s,
            u"((Cad.CHK_FUNCIONARIO = 'S') or  (Cad.CHK_CONTABILIDADE = 'S'))"_s);
    else if (pEdit == Ed_GrupoEmpresa)
        chave = TPN_Consulta::EmpresaGrupo(QString(), true);
    else if (pEdit == DBEd_GrupoEmpresas)
        chave = TPN_ConsultaComum::EmpresasGrupo();
    else
        return false;
    if (chave != 0) {
        TPN_Interface::SetValue(pEdit, chave);
        if (pEdit == Ed_Funcionario)
            Ed_FuncionarioExit();
        if (pEdit == Ed_GrupoEmpresa)
            Ed_GrupoEmpresaExit();
        MoverFocoAdiante(this);
    }
    return true;
}

void TfCad_Usuario::CopiarFiltros()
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
}

void TfCad_Usuario::FiltrarPorId(const Variant &pId)
{
    FCns_Usuario->FID = pId.AsInteger();
}

void TfCad_Usuario::AposIncluir()
{
    Ed_Senha->clear();
    Ed_Confirmacao->clear();
}

// A new user's password is checked and typed into NEW_SENHA, which hashes it; the frame then
// posts and writes the record.
void TfCad_Usuario::ValidarGravacao()
{
    if (Incluindo())
        ValidarSenhaNova();
}

// ---- events -----------------------------------------------------------------------------------

void TfCad_Usuario::getRegistro(int pID, const Variant &)
{
    if (EmEdicao())
        throw TExceptionValidacao(
            u"Não é possivel abrir este usuário,\rpois já existe um cadastro de usuário sendo incluido ou editado"_s);
    MostrarRegistro(Variant(pID));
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

void TfCad_Usuario::Ed_ConfirmacaoExit()
{
    if (!Ed_Confirmacao->isEnabled() || Ed_Confirmacao->text() == Ed_Senha->text())
        return;
    TPN_Mensagem::Aviso(u"A Senha de Confimação é diferente da Senha"_s, this);
    TPN_Interface::SetFocus(Ed_Senha);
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
