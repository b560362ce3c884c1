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
#include <QFileInfo>

QList<TCfcDatabase> ConfiguracoesBase;
int BaseDefault = 0;
QString ImgPath;

namespace {

const QString kGeral = QStringLiteral("GERAL");

QString NomeSecaoBase(int pNumero)
{
    return QStringLiteral("BASE_%1").arg(pNumero, 2, 10, QLatin1Char('0'));
}

void LerGeral(const TIniFile &pIni, int &pQtdeBase)
{
    TDadosGerais &sessao = TDadosGerais::getInstance();
    pQtdeBase = pIni.ReadInteger(kGeral, QStringLiteral("QTDE_BASE"), 1);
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
    if (pQtdeBase < 0)
        throw Exception(QStringLiteral("Range check error"));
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
    if (!QFileInfo::exists(pArquivoIni))
        throw TExceptionErroInterno(QStringLiteral("Arquivo de configuração não localizado!"));
    {
        const TIniFile ini(pArquivoIni);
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
