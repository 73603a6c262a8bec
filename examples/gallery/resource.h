/* The ids of the gallery's resources. */
#define IDD_SAMPLE 100
