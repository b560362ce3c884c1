#include "services/TTrd_EnviarRetiradaMatera.h"

#include "core/Rtl_DateTime.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"

using namespace Qt::StringLiterals;

namespace {

const QString kNomeClasse = u"TTrd_EnviarRetiradaMatera"_s;

const QString kSelecao
    = u"SELECT r.*, c.ACCOUNT_ID LKP_ACCOUNT_ID, e.ID LKP_EMPRESA_ID, e.CNPJ_CPF LKP_CNPJ_CPF "
      "FROM MATERA_CONTA_RETIRADA r "
      "LEFT JOIN SYS_CONFIG_PIX c ON c.ID = r.FK_SYS_CONFIG_PIX "
      "LEFT JOIN CADASTRO e ON e.ID = c.FK_EMPRESA "
      "WHERE r.ENVIADO = :ENVIADO and (r.STATUS =:SUCESSO or r.STATUS =:CANCELADO or "
      "r.STATUS =:ERRO or r.STATUS =:REJEITADO) and r.THREAD_ENVIA = :THREAD_ENVIA"_s;

std::string Texto(const TAbsQuery &pConsulta, const QString &pCampo)
{
    return pConsulta.FieldByName(pCampo).AsString().toStdString();
}

TTrd_EnviarRetiradaMatera::TJson Objeto(const TAbsQuery &pConsulta)
{
    TTrd_EnviarRetiradaMatera::TJson objeto = TTrd_EnviarRetiradaMatera::TJson::object();
    objeto["uuid_norvia"] = Texto(pConsulta, u"UUID_NORVIA"_s);
    objeto["account_id"] = Texto(pConsulta, u"LKP_ACCOUNT_ID"_s);
    const TField &dataHora = pConsulta.FieldByName(u"DATA_HORA"_s);
    objeto["data_hora"] = dataHora.IsNull()
        ? std::string()
        : Rtl::ToQDateTime(dataHora.AsDateTime()).toString(u"dd.MM.yy hh:mm:ss"_s).toStdString();
    for (const char *campo :
        { "usuario", "chave_pix_destino", "recebedor", "cnpj_cpf", "instituicao", "agencia", "conta" })
        objeto[campo] = Texto(pConsulta, QString::fromLatin1(campo).toUpper());
    objeto["valor"] = pConsulta.FieldByName(u"VALOR"_s).AsFloat();
    objeto["status"] = pConsulta.FieldByName(u"STATUS"_s).AsInteger();
    objeto["tx_id"] = Texto(pConsulta, u"TX_ID"_s);
    for (const char *campo :
        { "json_cns_envio", "json_cns_retorno", "json_transf_envio", "json_transf_retorno" })
        objeto[campo] = Texto(pConsulta, QString::fromLatin1(campo).toUpper());
    for (const char *campo : { "json_cns_retorno_status", "json_transf_retorno_status" })
        objeto[campo] = pConsulta.FieldByName(QString::fromLatin1(campo).toUpper()).AsInteger();
    return objeto;
}

} // namespace

TTrd_EnviarRetiradaMatera::TTrd_EnviarRetiradaMatera()
    : TTrd_Trabalhador(kNomeClasse)
{
}

TTrd_EnviarRetiradaMatera::TJson TTrd_EnviarRetiradaMatera::ColetarRetiradas(TAbsTransaction &pTrans)
{
    return EmTransacao(pTrans, [&pTrans] {
        std::unique_ptr<TAbsQuery> consulta(pTrans.GetNewAbsQuery());
        consulta->SQL().SetText(kSelecao);
        consulta->ParamByName(u"ENVIADO"_s).SetAsString(u"N"_s);
        consulta->ParamByName(u"SUCESSO"_s).SetAsInteger(Sucesso);
        consulta->ParamByName(u"CANCELADO"_s).SetAsInteger(Cancelado);
        consulta->ParamByName(u"ERRO"_s).SetAsInteger(Erro);
        consulta->ParamByName(u"REJEITADO"_s).SetAsInteger(Rejeitado);
        consulta->ParamByName(u"THREAD_ENVIA"_s).SetAsString(u"S"_s);
        TJson objetos = TJson::array();
        for (consulta->Open(); !consulta->Eof(); consulta->Next())
            objetos.push_back(Objeto(*consulta));
        consulta->Close();
        return objetos;
    });
}

TTrd_EnviarRetiradaMatera::TJson TTrd_EnviarRetiradaMatera::UltimaColeta() const
{
    std::lock_guard trava(FColetaMutex);
    return FUltimaColeta;
}

void TTrd_EnviarRetiradaMatera::Execute()
{
    for (;;) {
        int espera = kCicloMs;
        try {
            Ciclo();
        } catch (const std::exception &E) {
            Reportar(E);
            espera = kCicloAposErroMs;
        }
        Desconectar();
        if (!Aguarda(espera))
            return;
    }
}

void TTrd_EnviarRetiradaMatera::Ciclo()
{
    Conectar();
    if (!Aguarda(kEsperaAntesMs))
        return;
    std::unique_ptr<TAbsTransaction> transacao(DB().GetNewAbsTransaction());
    TJson coleta = ColetarRetiradas(*transacao);
    std::lock_guard trava(FColetaMutex);
    FUltimaColeta = std::move(coleta);
}
