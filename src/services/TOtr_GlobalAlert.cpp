#include "services/TOtr_GlobalAlert.h"

#include "core/Rtl_Variant.h"
#include "core/TDadosGerais.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"

#include <QDir>
#include <QFile>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QString LerArquivo(const QString &pCaminho)
{
    QFile arquivo(pCaminho);
    return arquivo.open(QIODevice::ReadOnly) ? QString::fromLatin1(arquivo.readAll()).trimmed() : QString();
}

TAbsDataBase &BD()
{
    return *TBaseDadosPadrao::BD();
}

QString CondicaoRegistro()
{
    return u"SISTEMA = %1 and MAQUINA = '%2'"_s.arg(TOtr_GlobalAlert::SistemaCaldrix)
        .arg(QString(TOtr_GlobalAlert::Maquina()).replace(u'\'', u"''"_s));
}

} // namespace

const QList<TAlertTipoInfo> &AlertTipoInfo()
{
    const int caldrix = TOtr_GlobalAlert::SistemaCaldrix;
    static const QList<TAlertTipoInfo> tabela {
        { 16, u"Acompanhamento Pendente"_s, { caldrix } },
        { 21, u"Nova Interação - Norvia"_s, { caldrix } },
        { 22, u"Nova Tarefa"_s, { caldrix } },
        { 23, u"Novo Teste"_s, { caldrix } },
        { 24, u"Erro na Requisição"_s, { caldrix } },
        { 25, u"Novo Suporte"_s, { caldrix } },
        { 26, u"Nova Tarefa de Suporte"_s, { caldrix } },
        { 27, u"Tarefa Liberada"_s, { caldrix } },
        { 29, u"Aviso"_s, { caldrix } },
        { 30, u"Relatório Gerado"_s, { caldrix } },
        { 32, u"Conta Liquidada - Orçamento"_s, { caldrix } },
        { 36, u"Nova Sugestão"_s, { caldrix } },
        { 48, u"Agendamentos Pendentes"_s, { caldrix } },
    };
    return tabela;
}

std::unique_ptr<TOtr_GlobalAlert> TOtr_GlobalAlert::FInstancia;

void TOtr_GlobalAlert::INICIALIZAR()
{
    FInstancia.reset();
}

bool TOtr_GlobalAlert::isEnabled()
{
    return FInstancia != nullptr;
}

TOtr_GlobalAlert &TOtr_GlobalAlert::getInstance()
{
    const int usuario = TDadosGerais::getInstance().UsuarioAtual().ID;
    if (!FInstancia || FInstancia->FUsuario != usuario)
        FInstancia.reset(new TOtr_GlobalAlert(usuario));
    return *FInstancia;
}

QString TOtr_GlobalAlert::Maquina()
{
    const QDir blocos(u"/sys/block"_s);
    for (const QString &disco : blocos.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString serial = LerArquivo(blocos.filePath(disco + u"/device/serial"_s));
        if (!serial.isEmpty())
            return serial;
    }
    return LerArquivo(u"/etc/machine-id"_s);
}

TOtr_GlobalAlert::TOtr_GlobalAlert(int pUsuario)
    : FUsuario(pUsuario)
{
    Registrar();
}

void TOtr_GlobalAlert::Registrar()
{
    if (FUsuario == 0)
        return;
    const QList<Variant> registro = BD().GetLookup(Variant(FUsuario), u"FK_SYS_USUARIO"_s, u"ALRT_REGISTRO"_s,
        QStringList { u"ID"_s, u"SOM_ATIVO"_s }, CondicaoRegistro(), nullptr, false);
    if (!registro[0].IsNullOrEmpty()) {
        FRegistroId = registro[0].AsInteger();
        FSomAtivo = !registro[1].IsNullOrEmpty() && registro[1].AsString() == u"S"_s;
        return;
    }
    FRegistroId = BD().GetAutoIncrement(u"GEN_ALRT_REGISTRO"_s);
    Executar(u"INSERT INTO ALRT_REGISTRO (ID,MAQUINA,FK_SYS_USUARIO,SISTEMA,STATUS,SOM_ATIVO) "
             "VALUES (:ID,:MAQUINA,:FK_SYS_USUARIO,:SISTEMA,0,'S')"_s,
        { FRegistroId, Maquina(), FUsuario, SistemaCaldrix });
    FSomAtivo = true;
    for (const TAlertTipoInfo &tipo : AlertTipoInfo())
        Executar(u"INSERT INTO ALRT_REGISTRO_TOPICO (ID,FK_ALRT_REGISTRO,TIPO,SILENCIADO,STATUS) "
                 "VALUES ((SELECT RESULT FROM SP_GET_GENERATOR('GEN_ALRT_REGISTRO_TOPICO')),:FK_ALRT_REGISTRO,:TIPO,'N',0)"_s,
            { FRegistroId, tipo.Tipo });
}

void TOtr_GlobalAlert::Executar(const QString &pSQL, const QList<Variant> &pValores) const
{
    BD().ExecuteSQL(nullptr, pSQL, pValores);
    // The switches are read through the lookup cache; what was written must be seen at once.
    BD().CacheInvalidate(u"ALRT_REGISTRO"_s);
}

const QList<TAlertCentralItem> &TOtr_GlobalAlert::LoadCentral()
{
    if (FCentral.isEmpty())
        for (const TAlertTipoInfo &tipo : AlertTipoInfo())
            FCentral << TAlertCentralItem { tipo.Tipo, tipo.Caption };
    return FCentral;
}

bool TOtr_GlobalAlert::GetConfigGeral() const
{
    const Variant status = BD().GetLookup(Variant(FRegistroId), u"ID"_s, u"ALRT_REGISTRO"_s, u"STATUS"_s);
    return !status.IsNullOrEmpty() && status.AsInteger() != 1;
}

void TOtr_GlobalAlert::SetConfigGeral(bool pAtivo)
{
    Executar(u"UPDATE ALRT_REGISTRO set STATUS = :STATUS where ID = :ID;"_s, { pAtivo ? 0 : 1, FRegistroId });
}

bool TOtr_GlobalAlert::GetConfig(int pTipo) const
{
    const Variant silenciado = BD().GetLookup(Variant(FRegistroId), u"FK_ALRT_REGISTRO"_s,
        u"ALRT_REGISTRO_TOPICO"_s, u"SILENCIADO"_s, u"STATUS = 0 AND TIPO = %1"_s.arg(pTipo));
    return !silenciado.IsNullOrEmpty() && silenciado.AsString() != u"S"_s;
}

void TOtr_GlobalAlert::SetConfig(int pTipo, bool pAtivo)
{
    Executar(u"UPDATE ALRT_REGISTRO_TOPICO set SILENCIADO = :SILENCIADO "
             "where FK_ALRT_REGISTRO = :FK_ALRT_REGISTRO and TIPO = :TIPO;"_s,
        { pAtivo ? u"N"_s : u"S"_s, FRegistroId, pTipo });
}

void TOtr_GlobalAlert::SetSomAtivo(bool pAtivo)
{
    FSomAtivo = pAtivo;
    Executar(u"UPDATE ALRT_REGISTRO set SOM_ATIVO = :SOM_ATIVO where ID = :ID;"_s,
        { pAtivo ? u"S"_s : u"N"_s, FRegistroId });
}
