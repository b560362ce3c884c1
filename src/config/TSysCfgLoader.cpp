#include "config/TSysCfgLoader.h"

#include "config/TSysCfg.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TPN_Geral.h"
#include "core/T_ConfiguracaoIni.h"

#include <QFile>
#include <QMutexLocker>

namespace {

QString SemDelimitadorFinal(const QString &pPasta)
{
    return pPasta.endsWith(QLatin1Char('/')) ? pPasta.chopped(1) : pPasta;
}

// The chosen database's terminal folder, cleaned and written back into its configuration.
QString PastaTerminal()
{
    const int indice = TDadosGerais::getInstance().IndexBase();
    const bool baseValida = indice >= 0 && indice < ConfiguracoesBase.size();
    QString pasta = baseValida ? ConfiguracoesBase[indice].TerminalPath : QString();
    if (pasta.trimmed().isEmpty())
        pasta = PastaBase;
    pasta = SemDelimitadorFinal(pasta);
    if (baseValida)
        ConfiguracoesBase[indice].TerminalPath = pasta;
    return pasta;
}

} // namespace

TSysCfgLoader::TSysCfgLoader(QObject *AOwner, TAbsDataBase *pBase)
    : QObject(AOwner)
    , FBase(pBase)
{
}

void TSysCfgLoader::Load(TSysCfg &pSysCfg)
{
    if (pSysCfg.Carregado)
        return;
    pSysCfg.Carregado = true;
    TSysCfgGeralDefault &cfgDefault = pSysCfg.Geral.CfgDefault;
    QMutexLocker locker(&cfgDefault.Critical());
    ResolverEmpresaPadrao(cfgDefault);
    if (TPN_Geral::IsMainThread())
        ResolverArquivosTerminal(cfgDefault);
}

// Without a company from the parameters the session's company stands.
void TSysCfgLoader::ResolverEmpresaPadrao(TSysCfgGeralDefault &pCfgDefault)
{
    if (pCfgDefault.EmpresaId == 0)
        pCfgDefault.EmpresaId = TDadosGerais::getInstance().EmpresaID();
}

// The terminal ini is kept per company; an installation's single "TERMINAL.INI" becomes the
// company's file the first time.
void TSysCfgLoader::ResolverArquivosTerminal(const TSysCfgGeralDefault &pCfgDefault)
{
    TDadosGerais &sessao = TDadosGerais::getInstance();
    const QString pasta = PastaTerminal();
    const QString arquivoEmpresa = pasta + QStringLiteral("/TERMINAL_EMPRESA_")
        + QString::number(pCfgDefault.EmpresaId) + QStringLiteral(".ini");
    const QString arquivoUnico = pasta + QStringLiteral("/TERMINAL.INI");

    if (!QFile::exists(arquivoEmpresa) && QFile::exists(arquivoUnico)) {
        QFile::copy(arquivoUnico, arquivoEmpresa);
        if (QFile::exists(arquivoEmpresa))
            QFile::remove(arquivoUnico);
    }
    const bool ficaNoUnico = !QFile::exists(arquivoEmpresa) && QFile::exists(arquivoUnico);
    sessao.SetPathTerminalIni(ficaNoUnico ? arquivoUnico : arquivoEmpresa);
    sessao.SetPathDadosPAFIni(pasta + QStringLiteral("/DadosPAF.ini"));
}
