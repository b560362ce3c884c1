#include "integrations/T_CEPCorreiosApi.h"

#include "core/THttpCliente.h"
#include "core/TInstallSettings.h"
#include "core/TPN_String.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

QString Ajuste(const char *pChave, const QString &pPadrao)
{
    return TInstallSettings::Get(QString::fromLatin1(pChave), pPadrao);
}

QString Membro(const nlohmann::json &pObjeto, const char *pChave, const QString &pPadrao)
{
    const auto membro = pObjeto.find(Ajuste(pChave, pPadrao).toStdString());
    if (membro == pObjeto.end() || !membro->is_string())
        return {};
    return QString::fromStdString(membro->get<std::string>()).trimmed().toUpper();
}

} // namespace

TEndereco T_CEPCorreiosApi::RetornaEndereco(const QString &pCEP)
{
    const QString modelo = Ajuste("CEP_API_URL", {});
    if (modelo.isEmpty())
        return {};
    THttpCliente cliente;
    const QString token = Ajuste("CEP_API_TOKEN", {});
    if (!token.isEmpty())
        cliente.Cabecalhos.append(qMakePair(Ajuste("CEP_API_CABECALHO", u"Authorization"_s).toUtf8(),
            QString(Ajuste("CEP_API_PREFIXO", u"Bearer "_s) + token).toUtf8()));
    cliente.Cabecalhos.append(qMakePair(QByteArray("Accept"), QByteArray("application/json")));
    const THttpResposta resposta = cliente.Get(modelo.arg(TPN_String::GetNumber(pCEP)));
    if (resposta.Status != 200)
        return {};
    const nlohmann::json objeto = nlohmann::json::parse(resposta.Corpo.toStdString(), nullptr, false);
    if (!objeto.is_object())
        return {};
    TEndereco endereco;
    endereco.Tipo = Membro(objeto, "CEP_API_TIPO", u"tipoLogradouro"_s);
    endereco.Endereco = Membro(objeto, "CEP_API_LOGRADOURO", u"logradouro"_s);
    endereco.Bairro = Membro(objeto, "CEP_API_BAIRRO", u"bairro"_s);
    endereco.Cidade = TPN_String::SemAcento(Membro(objeto, "CEP_API_CIDADE", u"localidade"_s));
    endereco.UF = Membro(objeto, "CEP_API_UF", u"uf"_s);
    return endereco;
}
