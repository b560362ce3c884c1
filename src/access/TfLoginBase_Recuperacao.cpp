// The password-recovery pages of the login dialogs: the user's data, the code sent by mail
// and the new password. The answer to the first page is the same whether or not a user was
// found, so the dialog cannot be used to learn which users exist.

#include "access/TAnelProgresso.h"
#include "access/TPN_Mensagem.h"
#include "access/T_Login.h"
#include "access/T_RecuperaSenha.h"
#include "access/TfLoginBase.h"
#include "core/TExceptions.h"

#include <QPointer>

namespace {

const QString kTitulo = QStringLiteral("Recuperação de senha");
const QString kEnviando = QStringLiteral("Enviando email");
const QString kEnviado = QStringLiteral(
    "Se os dados informados pertencem a um usuário ativo, um email com codigo de recuperacao foi enviado. "
    "Verifique sua caixa de entrada.");
constexpr int kSenhaMinima = 6;
constexpr int kSenhaMaxima = 30;

bool TodosIguais(const QString &pTexto)
{
    for (const QChar c : pTexto)
        if (c != pTexto.front())
            return false;
    return true;
}

[[noreturn]] void RecusarCom(TPNEdit *pCampo, const QString &pMensagem)
{
    pCampo->setFocus();
    throw TExceptionValidacao(pMensagem);
}

} // namespace

TPNTabSheet *TfLoginBase::CriarPaginaRecuperacao(const QString &pNome)
{
    auto *pagina = Criar<TPNTabSheet>(pNome, PgCtrl_Login);
    PgCtrl_Login->AddPage(pagina, QString());
    CriarLabel(pNome + QStringLiteral("_Titulo"), kTitulo, pagina, { 24, 16, 300, 32 });
    auto *fechar = Criar<TPNButton>(pNome + QStringLiteral("_Fechar"), pagina);
    fechar->setText(QStringLiteral("X"));
    fechar->OnClick = [this](QObject *) { Fechar(); };
    return pagina;
}

void TfLoginBase::CriarPaginasRecuperacao()
{
    FRecuperaSenha = new T_RecuperaSenha(this);
    TbSht_RecuperaSenha = CriarPaginaRecuperacao(QStringLiteral("TbSht_RecuperaSenha"));
    CriarLabel(QStringLiteral("Lbl_DadoCadastro"), QStringLiteral("Digite seu email, cpf, cnpj ou usuário"),
        TbSht_RecuperaSenha, { 40, 80, 300, 20 });
    Ed_DadoCadastro = Criar<TPNEdit>(QStringLiteral("Ed_DadoCadastro"), TbSht_RecuperaSenha);
    Btn_RecuperaConfirmar = Criar<TPNButton>(QStringLiteral("Btn_RecuperaConfirmar"), TbSht_RecuperaSenha);
    Btn_RecuperaConfirmar->setText(QStringLiteral("Confirmar"));
    Btn_RecuperaConfirmar->OnClick = [this](QObject *) { ConfirmarRecuperacao(); };
    Btn_RecuperaVoltar = Criar<TPNButton>(QStringLiteral("Btn_RecuperaVoltar"), TbSht_RecuperaSenha);
    Btn_RecuperaVoltar->setText(QStringLiteral("Voltar"));
    Btn_RecuperaVoltar->OnClick = [this](QObject *) { VoltarAoLogin(); };
    Ind_Enviando = new TIndicadorGiro(80, TbSht_RecuperaSenha);
    Lbl_Enviando = CriarLabel(QStringLiteral("Lbl_Enviando"), kEnviando, TbSht_RecuperaSenha, {});

    TbSht_RecuperaSenhaCodigo = CriarPaginaRecuperacao(QStringLiteral("TbSht_RecuperaSenhaCodigo"));
    CriarLabel(QStringLiteral("Lbl_RecuperacaoCodigo"), QStringLiteral("Digite o código enviado ao email"),
        TbSht_RecuperaSenhaCodigo, { 40, 80, 300, 20 });
    Ed_RecuperacaoCodigo
        = CriarEdit(QStringLiteral("Ed_RecuperacaoCodigo"), TbSht_RecuperaSenhaCodigo, {}, false);
    Btn_CodigoConfirmar = Criar<TPNButton>(QStringLiteral("Btn_CodigoConfirmar"), TbSht_RecuperaSenhaCodigo);
    Btn_CodigoConfirmar->setText(QStringLiteral("Confirmar"));
    Btn_CodigoConfirmar->OnClick = [this](QObject *) { ConfirmarCodigo(); };
    Btn_CodigoCancelar = Criar<TPNButton>(QStringLiteral("Btn_CodigoCancelar"), TbSht_RecuperaSenhaCodigo);
    Btn_CodigoCancelar->setText(QStringLiteral("Cancelar"));
    Btn_CodigoCancelar->OnClick = [this](QObject *) { VoltarAoLogin(); };
    Btn_CodigoReenviar = Criar<TPNButton>(QStringLiteral("Btn_CodigoReenviar"), TbSht_RecuperaSenhaCodigo);
    Btn_CodigoReenviar->setText(QStringLiteral("Reenviar"));
    Btn_CodigoReenviar->OnClick = [this](QObject *) { Reenviar(); };
    Ind_EnviandoCodigo = new TIndicadorGiro(80, TbSht_RecuperaSenhaCodigo);
    Lbl_EnviandoCodigo
        = CriarLabel(QStringLiteral("Lbl_EnviandoCodigo"), kEnviando, TbSht_RecuperaSenhaCodigo, {});

    TbSht_RecuperaSenhaRedefinir = CriarPaginaRecuperacao(QStringLiteral("TbSht_RecuperaSenhaRedefinir"));
    CriarLabel(QStringLiteral("Lbl_SenhaNova"), QStringLiteral("Nova Senha"), TbSht_RecuperaSenhaRedefinir,
        { 40, 80, 300, 20 });
    Ed_SenhaNova = CriarEdit(QStringLiteral("Ed_SenhaNova"), TbSht_RecuperaSenhaRedefinir, {}, true);
    CriarLabel(QStringLiteral("Lbl_Confirmacao"), QStringLiteral("Confirmar Senha"),
        TbSht_RecuperaSenhaRedefinir, { 40, 136, 300, 20 });
    Ed_confirmacao = CriarEdit(QStringLiteral("Ed_confirmacao"), TbSht_RecuperaSenhaRedefinir, {}, true);
    Btn_RedefinirConfirmar
        = Criar<TPNButton>(QStringLiteral("Btn_RedefinirConfirmar"), TbSht_RecuperaSenhaRedefinir);
    Btn_RedefinirConfirmar->setText(QStringLiteral("Confirmar"));
    Btn_RedefinirConfirmar->OnClick = [this](QObject *) { ConfirmarNovaSenha(); };
    Btn_RedefinirCancelar
        = Criar<TPNButton>(QStringLiteral("Btn_RedefinirCancelar"), TbSht_RecuperaSenhaRedefinir);
    Btn_RedefinirCancelar->setText(QStringLiteral("Cancelar"));
    Btn_RedefinirCancelar->OnClick = [this](QObject *) { VoltarAoLogin(); };
    PararIndicadores();
}

void TfLoginBase::PosicionarRecuperacao(int pLargura)
{
    const int largura = pLargura - 80;
    for (TPNTabSheet *pagina :
        { TbSht_RecuperaSenha, TbSht_RecuperaSenhaCodigo, TbSht_RecuperaSenhaRedefinir })
        if (auto *fechar = pagina->findChild<TPNButton *>(pagina->objectName() + QStringLiteral("_Fechar")))
            fechar->setGeometry(pLargura - 40, 8, 28, 28);
    Ed_DadoCadastro->setGeometry(40, 100, largura, 28);
    Btn_RecuperaConfirmar->setGeometry(40, 150, largura, 40);
    Btn_RecuperaVoltar->setGeometry(40, 200, largura, 32);
    Ind_Enviando->setGeometry(40, 250, 32, 32);
    Lbl_Enviando->setGeometry(80, 254, largura - 40, 24);
    Ed_RecuperacaoCodigo->setGeometry(40, 100, largura, 28);
    Btn_CodigoConfirmar->setGeometry(40, 150, largura, 40);
    Btn_CodigoCancelar->setGeometry(40, 200, largura / 2 - 4, 32);
    Btn_CodigoReenviar->setGeometry(40 + largura / 2 + 4, 200, largura / 2 - 4, 32);
    Ind_EnviandoCodigo->setGeometry(40, 250, 32, 32);
    Lbl_EnviandoCodigo->setGeometry(80, 254, largura - 40, 24);
    Ed_SenhaNova->setGeometry(40, 100, largura, 28);
    Ed_confirmacao->setGeometry(40, 156, largura, 28);
    Btn_RedefinirConfirmar->setGeometry(40, 210, largura, 40);
    Btn_RedefinirCancelar->setGeometry(40, 260, largura, 32);
}

void TfLoginBase::MostrarPagina(TPNTabSheet *pPagina, TPNEdit *pFoco)
{
    PgCtrl_Login->setCurrentWidget(pPagina);
    if (pFoco) {
        pFoco->clear();
        pFoco->setFocus();
    }
}

void TfLoginBase::EsqueciSenha()
{
    const int indice = CmbBox_BaseDados->currentIndex();
    const bool conectado = T_Login::ConexaoBD(indice, T_Login::UsuarioBanco(), T_Login::SenhaBanco(indice));
    if (conectado)
        PgCtrl_Login->setCurrentWidget(TbSht_RecuperaSenha);
    Ed_DadoCadastro->clear();
    Ed_DadoCadastro->setFocus();
}

void TfLoginBase::ConfirmarRecuperacao()
{
    const QString dado = Ed_DadoCadastro->text().trimmed();
    if (dado.isEmpty())
        throw TExceptionValidacao(
            QStringLiteral("É necessário informar um email, cpf, cnpj ou usuário para continuar."));
    try {
        FRecuperaSenha->LocalizarCadastro(dado);
    } catch (const TExceptionValidacao &) {
        // Nothing is sent, and the dialog answers as if it had been.
        FRecuperaSenha->Limpar();
        EmailEnviado();
        return;
    }
    EnviarCodigo(Ind_Enviando, Lbl_Enviando);
}

void TfLoginBase::Reenviar()
{
    if (!FReenviaCodigo)
        return;
    try {
        FRecuperaSenha->LocalizarCadastro(Ed_DadoCadastro->text().trimmed());
    } catch (const TExceptionValidacao &) {
        FRecuperaSenha->Limpar();
        EmailEnviado();
        return;
    }
    EnviarCodigo(Ind_EnviandoCodigo, Lbl_EnviandoCodigo);
}

void TfLoginBase::EnviarCodigo(TIndicadorGiro *pIndicador, TPNLabel *pEnviando)
{
    const QPointer<TfLoginBase> dialogo(this);
    TEventosEmailsSegundoPlano eventos;
    eventos.OnFinalizado = [dialogo](const QString &) {
        if (dialogo)
            dialogo->EmailEnviado();
    };
    eventos.OnErro = [dialogo](const QString &pErro) {
        if (dialogo)
            dialogo->EmailFalhou(pErro);
    };
    pIndicador->show();
    pIndicador->Iniciar();
    pEnviando->show();
    try {
        FRecuperaSenha->EnviarEmail(eventos);
    } catch (...) {
        PararIndicadores();
        throw;
    }
}

void TfLoginBase::PararIndicadores()
{
    for (TIndicadorGiro *indicador : { Ind_Enviando, Ind_EnviandoCodigo }) {
        indicador->Parar();
        indicador->hide();
    }
    Lbl_Enviando->hide();
    Lbl_EnviandoCodigo->hide();
}

void TfLoginBase::EmailEnviado()
{
    PararIndicadores();
    TPN_Mensagem::Aviso(kEnviado);
    MostrarPagina(TbSht_RecuperaSenhaCodigo, Ed_RecuperacaoCodigo);
}

void TfLoginBase::EmailFalhou(const QString &pErro)
{
    PararIndicadores();
    TPN_Mensagem::Aviso(QStringLiteral("Ocorreu um erro ao enviar o email:\r") + pErro);
}

void TfLoginBase::ConfirmarCodigo()
{
    if (!FRecuperaSenha->ValidaCodigo(Ed_RecuperacaoCodigo->text()))
        RecusarCom(Ed_RecuperacaoCodigo, QStringLiteral("Código inválido!"));
    Ed_confirmacao->clear();
    MostrarPagina(TbSht_RecuperaSenhaRedefinir, Ed_SenhaNova);
}

void TfLoginBase::ConfirmarNovaSenha()
{
    const QString senha = Ed_SenhaNova->text();
    if (senha != Ed_confirmacao->text())
        RecusarCom(Ed_SenhaNova, QStringLiteral("Nova Senha diferente da Confirmação!"));
    if (senha.trimmed().size() < kSenhaMinima || senha.size() > kSenhaMaxima)
        RecusarCom(Ed_SenhaNova, QStringLiteral("Senha deve possuir entre 6 a 30 caracteres !"));
    if (TodosIguais(senha))
        RecusarCom(Ed_SenhaNova, QStringLiteral("Os caracteres da senha não podem ser todos iguais !"));
    FRecuperaSenha->AlteraSenha(senha);
    TPN_Mensagem::Aviso(QStringLiteral("Senha alterada com sucesso!"));
    VoltarAoLogin();
}

void TfLoginBase::VoltarAoLogin()
{
    PgCtrl_Login->setCurrentWidget(TbSht_Login);
    Ed_Nome->setFocus();
}
