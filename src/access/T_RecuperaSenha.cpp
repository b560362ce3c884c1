#include "access/T_RecuperaSenha.h"

#include "access/TOtr_Usuario.h"
#include "access/TRegraSenha.h"
#include "core/Rtl_Ansi.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "core/TPN_Criptografia.h"
#include "core/TPN_String.h"
#include "core/TPN_Validacao.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"

#include <QRandomGenerator>

namespace {

const QString kNaoLocalizado = QStringLiteral("Usuário não localizado.");
const QString kCodigoInvalido = QStringLiteral("Código inválido!");
const QString kAssunto = QStringLiteral("Recuperação de Senha - Norvia Sistemas");
constexpr int kStatusInativo = 1;
constexpr int kTamanhoMaximoNome = 30;

T_RecuperaSenha::TRelogio &Relogio()
{
    static T_RecuperaSenha::TRelogio relogio;
    return relogio;
}

QDateTime Agora()
{
    return Relogio() ? Relogio()() : QDateTime::currentDateTimeUtc();
}

int Configuracao(const QString &pChave, int pPadrao)
{
    bool ok = false;
    const int valor = TInstallSettings::Get(pChave, QString::number(pPadrao)).toInt(&ok);
    return ok && valor > 0 ? valor : pPadrao;
}

// Credentials and status are read fresh: a cached answer could outlive a change of them.
Variant Consultar(
    const Variant &pChave, const QString &pCampoChave, const QString &pTabela, const QString &pCampo)
{
    return TBaseDadosPadrao::BD()->GetLookup(pChave, pCampoChave, pTabela, pCampo, QString(), nullptr, false);
}

QString Texto(const Variant &pValor)
{
    return TPN_String::VariantToStr(pValor, QString());
}

Variant CadastroDoValor(const QString &pValue)
{
    Variant cadastro = Consultar(
        Variant(pValue), QStringLiteral("E_MAIL"), QStringLiteral("CADASTRO"), QStringLiteral("ID"));
    if (cadastro.IsNullOrEmpty() && TPN_Validacao::CNPJ_CPF_Valido(pValue))
        cadastro = Consultar(Variant(TPN_Validacao::CNPJ_CPFSetMask(pValue)), QStringLiteral("CNPJ_CPF"),
            QStringLiteral("CADASTRO"), QStringLiteral("ID"));
    if (cadastro.IsNullOrEmpty() && pValue.size() <= kTamanhoMaximoNome)
        cadastro = Consultar(Variant(pValue.toUpper()), QStringLiteral("NOME"), QStringLiteral("SYS_USUARIO"),
            QStringLiteral("FK_FUNCIONARIO"));
    return cadastro;
}

Variant ContaPadraoDoSistema()
{
    TAbsDataBase *base = TBaseDadosPadrao::BD();
    const std::unique_ptr<TAbsSQL> sql(base->Transaction()->GetNewAbsSQL());
    return EmTransacao(*base->Transaction(), [&] {
        sql->SQL().SetText(QStringLiteral("SELECT FIRST 1 FK_EMAIL_PADRAO FROM PARAMETROS ORDER BY ID"));
        sql->ExecQuery();
        const Variant conta = sql->Eof() ? Variant::Null() : sql->Fields(0)->AsVariant();
        sql->Close();
        return conta;
    });
}

} // namespace

T_RecuperaSenha::T_RecuperaSenha(QObject *AOwner)
    : QObject(AOwner)
{
}

void T_RecuperaSenha::InstalarRelogio(TRelogio pRelogio)
{
    Relogio() = std::move(pRelogio);
}

void T_RecuperaSenha::Limpar()
{
    FUsuarioId = 0;
    FEmailPara.clear();
    DescartarCodigo();
}

void T_RecuperaSenha::DescartarCodigo()
{
    FCodigo.clear();
    FTentativas = 0;
    FCodigoValidado = false;
}

void T_RecuperaSenha::LocalizarCadastro(const QString &pValue)
{
    const Variant cadastro = CadastroDoValor(pValue);
    if (cadastro.IsNullOrEmpty())
        throw TExceptionValidacao(kNaoLocalizado);
    const QString email = Texto(
        Consultar(cadastro, QStringLiteral("ID"), QStringLiteral("CADASTRO"), QStringLiteral("E_MAIL")));
    if (email.trimmed().isEmpty())
        throw TExceptionValidacao(
            QStringLiteral("Funcionario sem e-mail cadastrado, entre em contato com seu administrador"));
    const Variant usuario = Consultar(
        cadastro, QStringLiteral("FK_FUNCIONARIO"), QStringLiteral("SYS_USUARIO"), QStringLiteral("ID"));
    if (usuario.IsNullOrEmpty())
        throw TExceptionValidacao(kNaoLocalizado);
    if (Consultar(usuario, QStringLiteral("ID"), QStringLiteral("SYS_USUARIO"), QStringLiteral("STATUS"))
            .AsInteger()
        == kStatusInativo)
        throw TExceptionValidacao(QStringLiteral("Usuário inativo!"));
    FEmailPara = email;
    FUsuarioId = usuario.AsInteger();
}

void T_RecuperaSenha::EnviarEmail(const TEventosEmailsSegundoPlano &pEventos)
{
    DescartarCodigo();
    FCodigo = QString::number(QRandomGenerator::system()->bounded(1000, 9999));
    FEnviadoEm = Agora();
    TMensagem mensagem;
    mensagem.Destinatario = QStringList { FEmailPara };
    mensagem.Assunto = kAssunto;
    mensagem.Mensagem = CorpoEmail(FCodigo);
    if (!TEmailEnvioSink::EnviarSegundoPlano(
            ContaPadraoDoSistema(), EmailFor_TEXTO_HTML, { mensagem }, pEventos))
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("O envio de e-mails não está disponível."));
}

bool T_RecuperaSenha::ValidaCodigo(const QString &pCodigo)
{
    if (FCodigo.isEmpty())
        return false;
    const qint64 validade = qint64(Configuracao(QStringLiteral("RECUPERACAO_SENHA_MINUTOS"), 15)) * 60;
    if (FEnviadoEm.secsTo(Agora()) > validade) {
        DescartarCodigo();
        return false;
    }
    if (pCodigo == FCodigo) {
        FCodigoValidado = true;
        return true;
    }
    if (++FTentativas >= Configuracao(QStringLiteral("RECUPERACAO_SENHA_TENTATIVAS"), 5))
        DescartarCodigo();
    return false;
}

void T_RecuperaSenha::AlteraSenha(const QString &pSenha)
{
    if (!FCodigoValidado || FUsuarioId == 0)
        throw TExceptionValidacao(kCodigoInvalido);
    TRegraSenha::ValidarCaracteres(pSenha);
    TAbsDataBase *base = TBaseDadosPadrao::BD();
    const QList<Variant> usuario
        = base->GetLookup(Variant(FUsuarioId), QStringLiteral("ID"), QStringLiteral("SYS_USUARIO"),
            QStringList { QStringLiteral("NOME"), QStringLiteral("SENHA"), QStringLiteral("TIPO"),
                QStringLiteral("NEW_SALT") },
            QString(), nullptr, false);
    const AnsiString salt
        = usuario[3].IsNullOrEmpty() ? TPN_Criptografia::GerarSalt() : Rtl::ToAnsi(Texto(usuario[3]));
    const AnsiString senha = TOtr_Usuario::HashSenha(Rtl::ToAnsi(pSenha), salt);
    const AnsiString modulo
        = TOtr_Usuario::ValorVerificacao(Texto(usuario[0]), Texto(usuario[1]), usuario[2].AsInteger());
    base->ExecuteSQL(nullptr,
        QStringLiteral("UPDATE SYS_USUARIO SET NEW_SALT = :NEW_SALT,\rNEW_SENHA = :NEW_SENHA,\r"
                       "NEW_TIPO_SENHA = :NEW_TIPO_SENHA,\rMODULO = :MODULO\rWHERE ID = :ID"),
        { Variant(Rtl::FromAnsi(salt)), Variant(Rtl::FromAnsi(senha)), Variant(1),
            Variant(Rtl::FromAnsi(modulo)), Variant(FUsuarioId) });
    base->CacheInvalidate(QStringLiteral("SYS_USUARIO"));
    // One change per code.
    DescartarCodigo();
}

QString T_RecuperaSenha::CorpoEmail(const QString &pCodigo)
{
    const QString logo = TInstallSettings::Get(QStringLiteral("RECUPERACAO_SENHA_LOGO"),
        QStringLiteral("https://www.norviasistemas.com.br/email/logo.png"));
    return QStringLiteral(
        "<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"UTF-8\">\n"
        "<title>Norvia Sistemas | Código de Recuperação de Senha</title>\n</head>\n"
        "<body "
        "style=\"margin:0;padding:0;background-color:#F8F9FA;font-family:Arial,sans-serif;color:#000000;\">\n"
        "<table role=\"presentation\" width=\"100%\" cellpadding=\"0\" cellspacing=\"0\" "
        "style=\"background-color:#F8F9FA;\"><tr><td align=\"center\">\n"
        "<table role=\"presentation\" width=\"480\" cellpadding=\"0\" cellspacing=\"0\" "
        "style=\"width:480px;background-color:#FFFFFF;border:1px solid #DEE2E6;\">\n"
        "<tr><td><img src=\"%1\" width=\"480\" height=\"198\" alt=\"Norvia Sistemas\" "
        "style=\"display:block;width:480px;height:198px;border:0;\"></td></tr>\n"
        "<tr><td style=\"height:64px;line-height:64px;\">&nbsp;</td></tr>\n"
        "<tr><td align=\"center\" style=\"padding:0 48px;\">\n"
        "<table role=\"presentation\" width=\"384\" cellpadding=\"0\" cellspacing=\"0\" "
        "style=\"width:384px;\">\n"
        "<tr><td align=\"center\" style=\"font-size:16px;color:#495057;\">Código de Recuperação de "
        "Senha</td></tr>\n"
        "<tr><td align=\"center\" style=\"font-size:32px;font-weight:bold;color:#212529;\">%2</td></tr>\n"
        "<tr><td align=\"center\" style=\"font-size:12px;color:#868E96;\">Esta é uma mensagem automática. "
        "Você<br>"
        "recebeu este e-mail pois solicitou a recuperação de senha do seu usuário.</td></tr>\n"
        "</table>\n</td></tr>\n"
        "<tr><td style=\"height:48px;line-height:48px;\">&nbsp;</td></tr>\n"
        "</table>\n</td></tr></table>\n</body>\n</html>\n")
        .arg(logo.toHtmlEscaped(), pCodigo.toHtmlEscaped());
}
