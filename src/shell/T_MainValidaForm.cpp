#include "shell/T_MainValidaForm.h"

#include "widgets/TPNForm.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr int kMaximoForms = 50;

const QStringList &ClassesSempreLiberadas()
{
    static const QStringList classes { QStringLiteral("Tf_Navegador"), QStringLiteral("TfRel_Visualizador"),
        QStringLiteral("TfRel_VisualizadorDinamico"), QStringLiteral("TfRel_VisualizadorDinamicoBackground") };
    return classes;
}

// Compared upper-cased; the fragments that begin with "FREL_" are covered by it and kept for
// the record.
const QStringList &FragmentosNome()
{
    static const QStringList fragmentos { QStringLiteral("FREL_VISUALIZADOR"), QStringLiteral("IFSYSRELATORIO_"),
        QStringLiteral("FREL_"), QStringLiteral("FREL_CODBARRA"), QStringLiteral("FREL_ETIQUETASMOSTRUARIO"),
        QStringLiteral("FREL_ETIQUETAPROMOCAO"), QStringLiteral("FREL_ETQNFE"), QStringLiteral("FREL_ETQBALANCA"),
        QStringLiteral("FSEL_ETIQUETACADASTRO"), QStringLiteral("FREL_ETIQUETANOTAFISCALVOLUME"),
        QStringLiteral("FOTR_ETIQUETANOTAFISCAL"), QStringLiteral("FREL_ETIQUETAPEDIDOVOLUME"),
        QStringLiteral("FCAD_PRODUTOLISTAIMPRESSAO"), QStringLiteral("FEXP_PRODUTOSITEMERCADO"),
        QStringLiteral("FEXP_PRODUTOBALANCA"), QStringLiteral("FEXP_PRODUTOTERMINAL"),
        QStringLiteral("FEXP_REPNGERACAOAFD"), QStringLiteral("FIMP_VENDAPEDIDOSERVER"),
        QStringLiteral("FIMP_PRODUTO"), QStringLiteral("FIMP_CLIENTE"), QStringLiteral("FIMP_FORNECEDOR"),
        QStringLiteral("FIMP_TRANSPORTADORA"), QStringLiteral("FIMP_SITEMERCADOPEDIDOVENDA"),
        QStringLiteral("FOTR_COBRANCAELETRONICABACKGROUND"), QStringLiteral("FOTR_PAINELAVISO"),
        QStringLiteral("FMOV_NOTAFISCALELETRONICAINUTILIZACAO"), QStringLiteral("FOTR_COPIANOTAFISCAL"),
        QStringLiteral("FCAD_CONTAMATERACLIENTE"), QStringLiteral("FCFG_MINHACONTAMATERA"),
        QStringLiteral("FSEL_EMAIL"), QStringLiteral("FCAD_NOVOSUPORTEMULTIPLO"),
        QStringLiteral("FOTR_CONTABOLETORETORNO"), QStringLiteral("FCAD_PONTOMOBILE"),
        QStringLiteral("FOTR_LIMPARPEDIDOSABERTOS"), QStringLiteral("FOTR_CUSTOMEDIOATUALIZA"),
        QStringLiteral("FCFG_CONFIGURACAOMOBILE"), QStringLiteral("FOTR_ATUALIZACAOLOTEINFOFISCAL"),
        QStringLiteral("FOTR_ATUALIZACAOLOTECLASSIFICACAOFISCAL"), QStringLiteral("FOTR_FATURAMENSALBACKGROUND"),
        QStringLiteral("FOTR_FATURAMENSALPIXCOBRANCABACKGROUND"), QStringLiteral("FOTR_PIXCOBRANCARETORNO"),
        QStringLiteral("FMOV_CONCBANCARIA"), QStringLiteral("FOTR_OSSUPORTEEXTERNO") };
    return fragmentos;
}

const QStringList &FragmentosClasse()
{
    static const QStringList fragmentos { QStringLiteral("TRLPreviewForm"), QStringLiteral("fOtr_MinhaAgenda") };
    return fragmentos;
}

const QStringList &FragmentosTarefas()
{
    static const QStringList fragmentos { QStringLiteral("fBackUp"), QStringLiteral("fRestaure"),
        QStringLiteral("fOtr_TransferenciaFTP"), QStringLiteral("fOtr_TrocaCasaDecimal"),
        QStringLiteral("fOtr_TrocaSenhaUsuario"), QStringLiteral("fOtr_VerificaErros"),
        QStringLiteral("fOtr_DownloadEXE"), QStringLiteral("fOtr_ExecucaoScript"),
        QStringLiteral("fOtr_BackupeRestaure"), QStringLiteral("FCFG_PARAMETROMATERA") };
    return fragmentos;
}

bool ContemAlgum(const QString &pTexto, const QStringList &pFragmentos)
{
    return std::any_of(pFragmentos.cbegin(), pFragmentos.cend(),
        [&](const QString &pFragmento) { return pTexto.contains(pFragmento, Qt::CaseInsensitive); });
}

} // namespace

bool T_MainValidaForm::FormObrigatorioFechamento(const TPNForm *vForm)
{
    return FormObrigatorioFechamento(static_cast<int>(TPNForm::Forms().size()), vForm->Caption(),
        QString::fromLatin1(vForm->metaObject()->className()), vForm->objectName());
}

bool T_MainValidaForm::FormObrigatorioFechamento(
    int pQtdeForms, const QString &pCaption, const QString &pClassName, const QString &pName)
{
    return pQtdeForms > kMaximoForms || pCaption.contains(QStringLiteral(" #c"))
        || ClassesSempreLiberadas().contains(pClassName) || ContemAlgum(pName, FragmentosNome())
        || ContemAlgum(pClassName, FragmentosClasse()) || ContemAlgum(pName, FragmentosTarefas());
}
