#include "core/T_ConfiguracaoIni.h"

#include "core/Rtl_Format.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TIniFile.h"
#include "core/TInstallSettings.h"
#include "core/TPN_Criptografia.h"
#include "core/T_SysController.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QList<TCfcDatabase> ConfiguracoesBase;
int BaseDefault = 0;
QString ImgPath;

namespace {

const QString kGeral = QStringLiteral("GERAL");
const QString kQtdeBase = QStringLiteral("QTDE_BASE");
// Sections are numbered BASE_01 on, past BASE_100; a bigger count is a typing error, and
// reading millions of empty sections would exhaust the machine.
constexpr int kMaximoBases = 999;

[[noreturn]] void Recusar(const QString &pMensagem, const QString &pArquivoIni)
{
    throw TExceptionErroInterno(pMensagem.arg(QDir::toNativeSeparators(pArquivoIni)));
}

// A file the loader cannot use is refused with what is wrong with it, before anything is
// read: otherwise its empty database list only shows up at the login as a missing path.
void VerificarArquivo(const QString &pArquivoIni)
{
    const QFileInfo info(pArquivoIni);
    if (!info.exists())
        throw TExceptionErroInterno(QStringLiteral("Arquivo de configuração não localizado!"));
    if (info.isDir())
        Recusar(QStringLiteral("Arquivo de configuração inválido: \"%1\" é uma pasta, não um arquivo!"),
            pArquivoIni);
    QFile arquivo(pArquivoIni);
    if (!arquivo.open(QIODevice::ReadOnly))
        Recusar(QStringLiteral("Arquivo de configuração \"%1\" não pode ser lido!"), pArquivoIni);
    if (arquivo.readAll().trimmed().isEmpty())
        Recusar(QStringLiteral("Arquivo de configuração vazio: \"%1\"!"), pArquivoIni);
}

// A file without the general section still names its database in BASE_01; a file with
// neither is not a configuration file at all.
void VerificarSecoes(const TIniFile &pIni)
{
    if (!pIni.SectionExists(kGeral) && !pIni.SectionExists(QStringLiteral("BASE_01")))
        Recusar(QStringLiteral("Arquivo de configuração inválido: \"%1\" não possui a seção [GERAL] nem a "
                               "seção [BASE_01]!"),
            pIni.FileName());
}

int LerQtdeBase(const TIniFile &pIni)
{
    const QString texto = pIni.ReadString(kGeral, kQtdeBase, QString());
    if (texto.isEmpty())
        return 1;
    int quantidade = 0;
    if (!Rtl::TryStrToInt(texto, quantidade) || quantidade < 0 || quantidade > kMaximoBases)
        throw TExceptionErroInterno(
            QStringLiteral("Arquivo de configuração inválido: \"%1\": QTDE_BASE = \"%2\"; informe um número "
                           "de 0 a %3!")
                .arg(QDir::toNativeSeparators(pIni.FileName()), texto)
                .arg(kMaximoBases));
    return quantidade;
}

QString NomeSecaoBase(int pNumero)
{
    return QStringLiteral("BASE_%1").arg(pNumero, 2, 10, QLatin1Char('0'));
}

void LerGeral(const TIniFile &pIni, int &pQtdeBase)
{
    TDadosGerais &sessao = TDadosGerais::getInstance();
    pQtdeBase = LerQtdeBase(pIni);
    BaseDefault = pIni.ReadInteger(kGeral, QStringLiteral("BASE_DEFAULT"), 0);
    sessao.SetEmpresaID(pIni.ReadInteger(kGeral, QStringLiteral("EMPRESA_DEFAULT"), 0));
    ImgPath = pIni.ReadString(kGeral, QStringLiteral("IMG_PATH"), QString());
    sessao.SetCasasDecimaisControleInterno(0);
    sessao.SetSistemaMFE(pIni.ReadSimNao(kGeral, QStringLiteral("SISTEMA_MFE")));
    sessao.SetCertificadoPATH(pIni.ReadString(kGeral, QStringLiteral("CERTIFICADO_PATH"), QString()));
    sessao.SetCertificadoPASS(pIni.ReadString(kGeral, QStringLiteral("CERTIFICADO_PASS"), QString()));
    sessao.SetLoginTipoIni(pIni.ReadInteger(kGeral, QStringLiteral("LOGIN_TIPO"), 0));
    sessao.SetHomologacaoPix(pIni.ReadSimNao(kGeral, QStringLiteral("HOMOLOGACAO_PIX")));
    sessao.SetHomologacaoBoleto(pIni.ReadSimNao(kGeral, QStringLiteral("HOMOLOGACAO_BOLETO")));
    sessao.SetGeraLogBoleto(pIni.ReadSimNao(kGeral, QStringLiteral("LOG_BOLETO")));
    sessao.SetHomologacaoAPIUtil(pIni.ReadSimNao(kGeral, QStringLiteral("HOMOLOGACAO_APIUTIL")));
    sessao.SetHomologacaoTEFNorvia(pIni.ReadInteger(kGeral, QStringLiteral("HOMOLOGACAO_TEFNORVIA"), 0));
    sessao.SetCasasDecimaisIPI(
        static_cast<qint16>(pIni.ReadInteger(kGeral, QStringLiteral("CASAS_DECIMAIS_IPI"), 2)));
}

// Current cipher first, then the older one, then the plain value.
QString LerSenha(const TIniFile &pIni, const QString &pSecao)
{
    const QString aes256
        = pIni.ReadString(pSecao, QStringLiteral("FIREBIRD_CRYPTO_AES"), QString()).trimmed();
    if (!aes256.isEmpty())
        return Rtl::FromAnsi(
            TPN_Criptografia::DescriptografarAES256(Rtl::ToAnsi(aes256), GetChaveSenhaAES256()));
    const QString aes = pIni.ReadString(pSecao, QStringLiteral("FIREBIRD_CRYPTO"), QString()).trimmed();
    if (!aes.isEmpty())
        return Rtl::FromAnsi(TPN_Criptografia::DesCriptografarAES(Rtl::ToAnsi(aes), GetChaveSenhaAES()));
    return pIni.ReadString(pSecao, QStringLiteral("FIREBIRD_OPCAO"), GetSenhaPadraoBanco());
}

void LerBase(const TIniFile &pIni, const QString &pSecao, TCfcDatabase &pBase)
{
    pBase.EmpresaDefaultId = pIni.ReadInteger(pSecao, QStringLiteral("EMPRESA_DEFAULT"), 0);
    pBase.Porta = pIni.ReadInteger(pSecao, QStringLiteral("FIREBIRD_PORTA"), 3050);
    pBase.Senha = LerSenha(pIni, pSecao);
    pBase.Alias = pIni.ReadString(pSecao, QStringLiteral("DADOS_ALIAS"), QString());
    pBase.IP = pIni.ReadString(pSecao, QStringLiteral("DADOS_IP"), QString());
    pBase.Path = pIni.ReadString(pSecao, QStringLiteral("DADOS_PATH"), QString());
    pBase.CEPIP = pIni.ReadString(pSecao, QStringLiteral("CEP_IP"), QString());
    pBase.CEPPath = pIni.ReadString(pSecao, QStringLiteral("CEP_PATH"), QString());
    pBase.BackupPath = pIni.ReadString(pSecao, QStringLiteral("BACKUP_PATH"), QString());
    pBase.TerminalPath = pIni.ReadString(pSecao, QStringLiteral("TERMINAL_PATH"), QString());
}

void LerBases(const TIniFile &pIni, int pQtdeBase)
{
    ConfiguracoesBase = QList<TCfcDatabase>(pQtdeBase);
    for (int numero = 1; numero <= pQtdeBase; ++numero)
        LerBase(pIni, NomeSecaoBase(numero), ConfiguracoesBase[numero - 1]);
}

} // namespace

void CarregarConfiguracaoIni()
{
    CarregarConfiguracaoIni(GetArquivoConfiguracaoIni());
}

void CarregarConfiguracaoIni(const QString &pArquivoIni)
{
    Rtl::FormatSettings().ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    VerificarArquivo(pArquivoIni);
    {
        const TIniFile ini(pArquivoIni);
        VerificarSecoes(ini);
        int qtdeBase = 0;
        LerGeral(ini, qtdeBase);
        LerBases(ini, qtdeBase);
    }
    MascaraValor = QStringLiteral(",0.00");
    TDadosGerais::getInstance().SetGeralCasasDecimais(2);
    T_SysController::GetInstance().EventStart(T_SysControlledEvents::SysCntrlldEv_LoadIni);
}

// CALDRIX_INI names another file, for test runs and installations that keep it elsewhere.
QString GetArquivoConfiguracaoIni()
{
    const QString arquivo = qEnvironmentVariable("CALDRIX_INI");
    if (!arquivo.isEmpty())
        return arquivo;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Norvia.ini");
}

AnsiString GetChaveSenhaAES256()
{
    return Rtl::ToAnsi(TInstallSettings::Get(
        QStringLiteral("NORVIA_INI_CHAVE_AES256"), QStringLiteral("Caldrix:Norvia.ini:senha-AES256:chave")));
}

AnsiString GetChaveSenhaAES()
{
    return Rtl::ToAnsi(TInstallSettings::Get(
        QStringLiteral("NORVIA_INI_CHAVE_AES"), QStringLiteral("Caldrix:Norvia.ini:senha-AES")));
}

QString GetSenhaPadraoBanco()
{
    return TInstallSettings::Get(QStringLiteral("FIREBIRD_SENHA_PADRAO"), QStringLiteral("masterkey"));
}
