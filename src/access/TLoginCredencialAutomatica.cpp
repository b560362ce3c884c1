#include "access/TLoginCredencialAutomatica.h"

#include "access/T_Login.h"
#include "core/Rtl_Ansi.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "core/TPN_Criptografia.h"
#include "core/TPN_Sistema.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::ordered_json;

const QString kChaveRegistro = QStringLiteral("Software\\Norvia Sistemas\\LoginAutomatico\\");
const QString kValorUUID = QStringLiteral("UUID");
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");
constexpr QFileDevice::Permissions kSomenteDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

AnsiString Chave()
{
    return TInstallSettings::Get(
        QStringLiteral("CREDENCIAL_AUTOMATICA_CHAVE"), QStringLiteral("N0rv14-S1st3m4s:L0g1n-4ut0m4t1c0!"))
        .toUtf8();
}

int DiasValidade()
{
    bool ok = false;
    const int dias = TInstallSettings::Get(QStringLiteral("CREDENCIAL_AUTOMATICA_DIAS"), QStringLiteral("30"))
                         .toInt(&ok);
    return ok && dias >= 0 ? dias : 30;
}

QString Texto(const json &pEntrada, const char *pChave)
{
    const auto item = pEntrada.find(pChave);
    return item != pEntrada.end() && item->is_string() ? QString::fromStdString(item->get<std::string>())
                                                       : QString();
}

bool Igual(const QString &pA, const QString &pB)
{
    return pA.trimmed().compare(pB.trimmed(), Qt::CaseInsensitive) == 0;
}

bool DesteSistema(const json &pEntrada)
{
    return pEntrada.is_object() && Igual(Texto(pEntrada, "Sistema"), TPN_Sistema::getNomeSistema());
}

json LerLista()
{
    QFile arquivo(TLoginCredencialAutomatica::ArquivoCredencial());
    if (!arquivo.exists() || !arquivo.open(QIODevice::ReadOnly))
        return json::array();
    try {
        const AnsiString texto = TPN_Criptografia::DescriptografarAES256(arquivo.readAll(), Chave());
        json lista = json::parse(texto.toStdString());
        return lista.is_array() ? lista : json::array();
    } catch (...) {
        return json::array();
    }
}

void GravarLista(const json &pLista)
{
    const QString caminho = TLoginCredencialAutomatica::ArquivoCredencial();
    try {
        const AnsiString cifrado
            = TPN_Criptografia::CriptografarAES256(QByteArray::fromStdString(pLista.dump()), Chave());
        if (!QDir().mkpath(QFileInfo(caminho).absolutePath()))
            throw TExceptionErroInterno(
                QStringLiteral("Nao foi possivel criar o diretorio da credencial automatica."));
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate, kSomenteDono))
            throw CannotCreateFile(caminho, arquivo.errorString());
        // An older file keeps its permissions on open; the credential must not stay readable.
        arquivo.setPermissions(kSomenteDono);
        if (arquivo.write(cifrado) != cifrado.size() || !arquivo.flush())
            throw CannotCreateFile(caminho, arquivo.errorString());
    } catch (...) {
        QFile::remove(caminho);
        throw;
    }
}

// Removes this system's entries; true when there was one.
bool RemoverDoSistema(json &pLista)
{
    const auto tamanho = pLista.size();
    json restantes = json::array();
    for (const json &entrada : pLista)
        if (!DesteSistema(entrada))
            restantes.push_back(entrada);
    pLista = std::move(restantes);
    return pLista.size() != tamanho;
}

QString TokenRegistro()
{
    const QString cifrado = TPN_Sistema::RegistroLerTexto(
        HKEY::HKEY_CURRENT_USER, TLoginCredencialAutomatica::ChaveRegistro(), kValorUUID);
    if (cifrado.isEmpty())
        return QString();
    return QString::fromUtf8(TPN_Criptografia::DescriptografarAES256(cifrado.toLatin1(), Chave()));
}

bool DentroDaValidade(const QString &pData)
{
    const QDate salva = QDate::fromString(pData.trimmed(), kFormatoData);
    const QDate hoje = QDate::currentDate();
    return salva.isValid() && salva <= hoje && salva.daysTo(hoje) <= DiasValidade();
}

bool EntradaUtilizavel(const json &pEntrada, const QString &pAlias)
{
    const QString token = TokenRegistro();
    const QString campos[] = { Texto(pEntrada, "Sistema"), Texto(pEntrada, "NomePC"),
        Texto(pEntrada, "UsuarioPC"), Texto(pEntrada, "AliasBase"), Texto(pEntrada, "Usuario"),
        Texto(pEntrada, "Data"), Texto(pEntrada, "UUID"), token };
    for (const QString &campo : campos)
        if (campo.trimmed().isEmpty())
            return false;
    return !Texto(pEntrada, "Senha").isEmpty()
        && Igual(Texto(pEntrada, "Sistema"), TPN_Sistema::getNomeSistema())
        && Igual(Texto(pEntrada, "NomePC"), TPN_Sistema::GeNomeComputador())
        && Igual(Texto(pEntrada, "UsuarioPC"), TPN_Sistema::GetUsuarioWindows())
        && Igual(Texto(pEntrada, "AliasBase"), pAlias) && Igual(Texto(pEntrada, "UUID"), token)
        && DentroDaValidade(Texto(pEntrada, "Data"));
}

bool Entrar(const json &pEntrada, int pIndex)
{
    const bool codigo = Texto(pEntrada, "Tipo") == QLatin1String("1");
    const QString usuario = Texto(pEntrada, "Usuario");
    const QString senha = Texto(pEntrada, "Senha");
    TUsuarioVO &atual = TDadosGerais::getInstance().UsuarioAtual();
    atual.ID = 0;
    atual.Nome = codigo ? QString() : usuario;
    atual.Senha = codigo ? QString() : senha;
    atual.Codigo = codigo ? usuario : QString();
    const TLoginTipoPass modo = codigo ? TLoginTipoPass::TpPassCodigo : TLoginTipoPass::TpPass_User;
    return T_Login::Login(modo, TLoginTipo::LgnTabela, usuario, senha, pIndex);
}

} // namespace

QString TLoginCredencialAutomatica::ArquivoCredencial()
{
    return TConstanteInitialization::GetPastaInstalacao() + QStringLiteral("prefer.dat");
}

QString TLoginCredencialAutomatica::ChaveRegistro()
{
    return kChaveRegistro + TPN_Sistema::getNomeSistema();
}

bool TLoginCredencialAutomatica::CredencialExiste()
{
    for (const json &entrada : LerLista())
        if (DesteSistema(entrada))
            return true;
    return false;
}

bool TLoginCredencialAutomatica::LoginAuto(const QString &pAlias, int pIndex)
{
    try {
        json entrada;
        for (const json &item : LerLista())
            if (DesteSistema(item)) {
                entrada = item;
                break;
            }
        if (entrada.is_null())
            return false;
        if (EntradaUtilizavel(entrada, pAlias) && Entrar(entrada, pIndex))
            return true;
    } catch (...) {
        // A failed automatic login is silent: the dialog asks for the credentials.
    }
    Excluir();
    return false;
}

bool TLoginCredencialAutomatica::Salvar(
    const QString &pAliasBase, const QString &pUsuario, const QString &pSenha, TLoginTipoPass pTipoLogin)
{
    try {
        const QString obrigatorios[] = { TPN_Sistema::getNomeSistema(), TPN_Sistema::GeNomeComputador(),
            TPN_Sistema::GetUsuarioWindows(), pAliasBase, pUsuario };
        for (const QString &valor : obrigatorios)
            if (valor.trimmed().isEmpty() || pSenha.isEmpty())
                throw TExceptionValidacao(QStringLiteral("Dados insuficientes para salvar a credencial."));
        const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        TPN_Sistema::RegistroGravarTexto(HKEY::HKEY_CURRENT_USER, ChaveRegistro(), kValorUUID,
            QString::fromLatin1(TPN_Criptografia::CriptografarAES256(uuid.toUtf8(), Chave())));
        json lista = LerLista();
        RemoverDoSistema(lista);
        lista.push_back({ { "Sistema", TPN_Sistema::getNomeSistema().toStdString() },
            { "NomePC", TPN_Sistema::GeNomeComputador().toStdString() },
            { "UsuarioPC", TPN_Sistema::GetUsuarioWindows().toStdString() },
            { "AliasBase", pAliasBase.toStdString() }, { "Usuario", pUsuario.toStdString() },
            { "Senha", pSenha.toStdString() },
            { "Tipo", pTipoLogin == TLoginTipoPass::TpPassCodigo ? "1" : "0" },
            { "Data", QDate::currentDate().toString(kFormatoData).toStdString() },
            { "UUID", uuid.toStdString() } });
        GravarLista(lista);
        return true;
    } catch (const std::exception &e) {
        throw TExceptionErroInterno(ExceptionMessage(e));
    }
}

void TLoginCredencialAutomatica::Excluir()
{
    try {
        json lista = LerLista();
        if (RemoverDoSistema(lista)) {
            if (lista.empty())
                QFile::remove(ArquivoCredencial());
            else
                GravarLista(lista);
        }
    } catch (...) {
    }
    try {
        TPN_Sistema::RegistroChaveExcluir(HKEY::HKEY_CURRENT_USER, ChaveRegistro());
    } catch (...) {
    }
}
